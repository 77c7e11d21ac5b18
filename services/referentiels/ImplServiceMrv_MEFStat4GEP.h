#pragma once

// The national curricula's statistical groups: a deleted one leaves its curricula without group.
// Main thread only.

#include "services/interfaces/gep/ServiceMEFStat4GEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMEFStat4GEP : public TServiceMorvex, public virtual IServiceMEFStat4GEP {
  CALVANE_CLASSE(TServiceMEFStat4GEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMEFStat4GEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MEF_STAT4(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMEFStat4GEP(CALVANE_PP_DECLARER_SURCHARGE_MEF_STAT4)
#undef CALVANE_PP_DECLARER_SURCHARGE_MEF_STAT4

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
