#include "services/internet/ServiceMrv_Media.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMedia, CALVANE_METHODES_IServiceMedia)

}  // namespace calvane
