#include "services/referentiels/ServiceMrv_Statut.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStatut, CALVANE_METHODES_IServiceStatut)

}  // namespace calvane
