/*
 * Builds the invocable implementation of IServiceExecutionQCM from its method list and, on
 * request, adds its table to the registry of invocable interfaces.
 */
#include "services/cahierdetexte/ServiceMrv_ExecutionQCM.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceExecutionQCM, CALVANE_METHODES_IServiceExecutionQCM)

void EnregistrerServiceExecutionQCM() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceExecutionQCM::Table());
}

}  // namespace calvane
