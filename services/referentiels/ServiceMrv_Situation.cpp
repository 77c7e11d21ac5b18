#include "services/referentiels/ServiceMrv_Situation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSituation, CALVANE_METHODES_IServiceSituation)

}  // namespace calvane
