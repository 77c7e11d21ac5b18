/*
 * Generates the invocation code of two interfaces, the quiz runs and their respondents' rows, each
 * from its own method list; a single function registers both tables, so start-up needs one call
 * for the pair.
 */
#include "services/interfaces/notation/ServiceExecutionQCM.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceExecutionQCM, CALVANE_METHODES_IServiceExecutionQCM)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationExecutionQCMRepondant,
                                        CALVANE_METHODES_IServiceRelationExecutionQCMRepondant)

void EnregistrerServicesExecutionQCM() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceExecutionQCM::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationExecutionQCMRepondant::Table());
}

}  // namespace calvane
