#include "services/referentiels/ServiceMrv_Zone.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceZone, CALVANE_METHODES_IServiceZone)

}  // namespace calvane
