/*
 * Implements the invocable side of IServiceAHE from its header's method list.
 */
#include "services/referentiels/ServiceMrv_AHE.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAHE, CALVANE_METHODES_IServiceAHE)

}  // namespace calvane
