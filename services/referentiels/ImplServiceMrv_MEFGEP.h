#pragma once

// The national curricula: a deleted one leaves the school curricula and the mirror pupils of both
// years without it and takes its division and subject links. Main thread only.

#include "services/interfaces/gep/ServiceMEFGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMEFGEP : public TServiceMorvex, public virtual IServiceMEFGEP {
  CALVANE_CLASSE(TServiceMEFGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMEFGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MEF_GEP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMEFGEP(CALVANE_PP_DECLARER_SURCHARGE_MEF_GEP)
#undef CALVANE_PP_DECLARER_SURCHARGE_MEF_GEP

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
