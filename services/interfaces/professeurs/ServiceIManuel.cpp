/*
 * Expands the method list of IServiceIManuel into the interface's implementation.
 */
#include "services/interfaces/professeurs/ServiceIManuel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceIManuel, CALVANE_METHODES_IServiceIManuel)

}  // namespace calvane
