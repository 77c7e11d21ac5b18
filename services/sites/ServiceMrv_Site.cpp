#include "services/sites/ServiceMrv_Site.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSite, CALVANE_METHODES_IServiceSite)

}  // namespace calvane
