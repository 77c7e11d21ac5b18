#include "services/internet/ServiceMrv_IManuelSSO.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceIManuelSSO, CALVANE_METHODES_IServiceIManuelSSO)

}  // namespace calvane
