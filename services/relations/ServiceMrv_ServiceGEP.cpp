/*
 * Implements the interface's invocable side from the method list its header supplies.
 */
#include "services/relations/ServiceMrv_ServiceGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceServiceGEP, CALVANE_METHODES_IServiceServiceGEP)

}  // namespace calvane
