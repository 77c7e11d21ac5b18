#pragma once

// The history rows of past years: made from a row, their pointers set one by one (a number
// checked against the table its kind chooses), a father deleted with his children, an array
// deletion followed by the purge of the former pupils no row names any more. Main thread only.

#include "services/interfaces/historiques/ServiceHistorique.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceHistorique : public TServiceMorvex, public virtual IServiceHistorique {
  CALVANE_CLASSE(TServiceHistorique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceHistorique)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_HISTORIQUES(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceHistorique(CALVANE_PP_DECLARER_SURCHARGE_HISTORIQUES)
#undef CALVANE_PP_DECLARER_SURCHARGE_HISTORIQUES

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
