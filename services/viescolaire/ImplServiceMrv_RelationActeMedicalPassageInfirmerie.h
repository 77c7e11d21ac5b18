#pragma once

// The links between infirmary visits and medical acts; the visit service checks for duplicates.
// Main thread only.

#include "services/interfaces/eleves/ServiceRelationActeMedicalPassageInfirmerie.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationActeMedicalPassageInfirmerie
    : public TServiceMorvex,
      public virtual IServiceRelationActeMedicalPassageInfirmerie {
  CALVANE_CLASSE(TServiceRelationActeMedicalPassageInfirmerie, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationActeMedicalPassageInfirmerie)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_RELATION_ACTE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationActeMedicalPassageInfirmerie(
      CALVANE_PP_DECLARER_OPERATION_RELATION_ACTE)
#undef CALVANE_PP_DECLARER_OPERATION_RELATION_ACTE
};

}  // namespace calvane
