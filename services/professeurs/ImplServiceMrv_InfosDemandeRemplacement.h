#pragma once

// The substitution requests sent to teachers for a cancelled course and week: a row changed or
// made from a record, the letter sent, the teacher left out. Main thread only.

#include "storage/tables/professeurs/ServiceInfosDemandeRemplacement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInfosDemandeRemplacement : public TServiceMorvex,
                                         public virtual IServiceInfosDemandeRemplacement {
  CALVANE_CLASSE(TServiceInfosDemandeRemplacement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInfosDemandeRemplacement)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_INFOS_DEMANDE_REMPLACEMENT(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceInfosDemandeRemplacement(
      CALVANE_PP_DECLARER_OPERATION_INFOS_DEMANDE_REMPLACEMENT)
#undef CALVANE_PP_DECLARER_OPERATION_INFOS_DEMANDE_REMPLACEMENT
};

}  // namespace calvane
