#pragma once

#include "application/modele/ApplicationQuelm.h"
#include "foundation/erreurs/Erreur.h"

namespace calvane {

// An application told of the errors of the verifiable services.
class TApplicationDBQuelm : public TApplicationQuelm {
  CALVANE_CLASSE(TApplicationDBQuelm, TApplicationQuelm)

 public:
  using TApplicationQuelm::TApplicationQuelm;

  // Each error a verifiable service reports; nothing in the base.
  virtual void SurErreurService(const TRef<IErreur>& AErreur);
};

}  // namespace calvane
