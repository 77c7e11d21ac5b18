#include "services/referentiels/ServiceMrv_Sequence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSequence, CALVANE_METHODES_IServiceSequence)

}  // namespace calvane
