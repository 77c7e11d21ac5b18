#include "services/referentiels/ServiceMrv_StatutEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStatutEleve, CALVANE_METHODES_IServiceStatutEleve)

}  // namespace calvane
