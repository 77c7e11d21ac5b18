/*
 * Generates the out-of-line part of the precision interface from its header's method list.
 */
#include "services/interfaces/cours/ServiceSaisiePrecision.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSaisiePrecision,
                                        CALVANE_METHODES_IServiceSaisiePrecision)

}  // namespace calvane
