#include "services/interfaces/classes/ServicePartition.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePartition, CALVANE_METHODES_IServicePartition)

}  // namespace calvane
