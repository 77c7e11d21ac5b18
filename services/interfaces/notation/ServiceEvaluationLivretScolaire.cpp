/*
 * Generates the invocation code of IServiceEvaluationLivretScolaire from its method list and,
 * through the function below, passes its table to the interface registry.
 */
#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEvaluationLivretScolaire,
                                        CALVANE_METHODES_IServiceEvaluationLivretScolaire)

void EnregistrerServiceEvaluationLivretScolaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEvaluationLivretScolaire::Table());
}

}  // namespace calvane
