#include "services/interfaces/competences/ServiceEvaluation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEvaluation, CALVANE_METHODES_IServiceEvaluation)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEvaluationHistorique,
                                        CALVANE_METHODES_IServiceEvaluationHistorique)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEvaluationSousItem,
                                        CALVANE_METHODES_IServiceRelationEvaluationSousItem)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEvaluationEleve,
                                        CALVANE_METHODES_IServiceRelationEvaluationEleve)

void EnregistrerServicesEvaluation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEvaluation::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceEvaluationHistorique::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEvaluationSousItem::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEvaluationEleve::Table());
}

}  // namespace calvane
