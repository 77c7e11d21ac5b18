/*
 * Expands the header's method list into the invocation support for IServiceCoursGenantSession, and
 * registers the resulting table when the function below is called.
 */
#include "services/interfaces/viescolaire/ServiceCoursGenantSession.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursGenantSession,
                                        CALVANE_METHODES_IServiceCoursGenantSession)

void EnregistrerServiceCoursGenantSession() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoursGenantSession::Table());
}

}  // namespace calvane
