/*
 * Expands the header's method list into the implementation side of IServiceTrajetSite.
 */
#include "services/interfaces/salles/ServiceTrajetSite.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceTrajetSite, CALVANE_METHODES_IServiceTrajetSite)

}  // namespace calvane
