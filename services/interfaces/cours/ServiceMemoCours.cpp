/*
 * Generates the out-of-line part of the course memo interface from its header's method list.
 */
#include "services/interfaces/cours/ServiceMemoCours.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMemoCours, CALVANE_METHODES_IServiceMemoCours)

}  // namespace calvane
