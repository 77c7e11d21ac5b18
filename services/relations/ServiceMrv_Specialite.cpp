/*
 * Generates the invocable implementation out of the method list shared with the header.
 */
#include "services/relations/ServiceMrv_Specialite.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSpecialite, CALVANE_METHODES_IServiceSpecialite)

}  // namespace calvane
