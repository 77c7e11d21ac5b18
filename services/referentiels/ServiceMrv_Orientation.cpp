#include "services/referentiels/ServiceMrv_Orientation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceOrientation, CALVANE_METHODES_IServiceOrientation)

}  // namespace calvane
