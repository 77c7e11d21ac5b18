#pragma once

// The symptoms noted at infirmary visits; the visit service checks for duplicates. Main thread
// only.

#include "services/viescolaire/ServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationSymptomeMedicalPassageInfirmerie
    : public TServiceMorvex,
      public virtual IServiceRelationSymptomeMedicalPassageInfirmerie {
  CALVANE_CLASSE(TServiceRelationSymptomeMedicalPassageInfirmerie, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSymptomeMedicalPassageInfirmerie)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_RELATION_SYMPTOME(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationSymptomeMedicalPassageInfirmerie(
      CALVANE_PP_DECLARER_OPERATION_RELATION_SYMPTOME)
#undef CALVANE_PP_DECLARER_OPERATION_RELATION_SYMPTOME
};

}  // namespace calvane
