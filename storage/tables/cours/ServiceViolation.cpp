/*
 * Generates the invocation code of IServiceViolation from its header's method list.
 */
#include "storage/tables/cours/ServiceViolation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceViolation, CALVANE_METHODES_IServiceViolation)

}  // namespace calvane
