#pragma once

// The national pupil database's pupil-guardian links: plain row upkeep, no check of its own at
// creation, modifiable and deletable rows only otherwise. Under a local proxy only. Main thread
// only.

#include "services/interfaces/gep/ServiceRelationEleveGEPResponsableGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationEleveGEPResponsableGEP
    : public TServiceMorvex,
      public virtual IServiceRelationEleveGEPResponsableGEP {
  CALVANE_CLASSE(TServiceRelationEleveGEPResponsableGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEleveGEPResponsableGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_LIEN_GEP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationEleveGEPResponsableGEP(CALVANE_PP_DECLARER_SURCHARGE_LIEN_GEP)
#undef CALVANE_PP_DECLARER_SURCHARGE_LIEN_GEP

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
