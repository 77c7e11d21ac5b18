/*
 * Implements the invocable side of IServiceLV1 from its header's method list.
 */
#include "services/referentiels/ServiceMrv_LV1.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLV1, CALVANE_METHODES_IServiceLV1)

}  // namespace calvane
