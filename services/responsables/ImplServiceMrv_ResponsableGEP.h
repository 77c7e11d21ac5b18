#pragma once

// The national pupil database's guardians: plain row upkeep, references checked (0 allowed);
// a deleted guardian leaves its pupil links without guardian. Under a local proxy only. Main
// thread only.

#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceResponsableGEP : public TServiceMorvex, public virtual IServiceResponsableGEP {
  CALVANE_CLASSE(TServiceResponsableGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceResponsableGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_RESPONSABLE_GEP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceResponsableGEP(CALVANE_PP_DECLARER_SURCHARGE_RESPONSABLE_GEP)
#undef CALVANE_PP_DECLARER_SURCHARGE_RESPONSABLE_GEP

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
