#include "services/referentiels/ServiceMrv_SurMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSurMatiere, CALVANE_METHODES_IServiceSurMatiere)

}  // namespace calvane
