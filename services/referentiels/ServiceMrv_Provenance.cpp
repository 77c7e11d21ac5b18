#include "services/referentiels/ServiceMrv_Provenance.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProvenance, CALVANE_METHODES_IServiceProvenance)

}  // namespace calvane
