/*
 * Expands the method list declared in the header into the implementation behind the
 * IServicePrecisionDroit interface.
 */
#include "services/interfaces/droits/ServicePrecisionDroit.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePrecisionDroit,
                                        CALVANE_METHODES_IServicePrecisionDroit)

}  // namespace calvane
