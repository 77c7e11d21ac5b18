#include "services/referentiels/ServiceMrv_Pays.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePays, CALVANE_METHODES_IServicePays)

}  // namespace calvane
