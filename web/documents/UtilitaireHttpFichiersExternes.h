#pragma once

#include <boost/json/object.hpp>

#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

// Writes what the web spaces show of the documents a pupil's record keeps, and the largest
// document the school accepts. Main thread only; reads the loaded base.
class TUtilitaireHttpFichiersExternes : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpFichiersExternes, TConteneurHttp)

 public:
  using TConteneurHttp::TConteneurHttp;

  // The Cardinal value "TailleMaxDocJoint": the school's largest attached document × 1000,
  // truncated toward zero (never negative).
  void AjouterTailleMaxDocJoint(boost::json::object& AParent) const;
};

}  // namespace calvane
