/*
 * Generates the definitions of the publication-date interface from its header's method list.
 */
#include "services/interfaces/ressources/ServicePublication.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePublication, CALVANE_METHODES_IServicePublication)

}  // namespace calvane
