/*
 * Generates the invocation code of IServiceGestionParties from the method list its header defines.
 */
#include "storage/tables/classes/ServiceGestionParties.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionParties,
                                        CALVANE_METHODES_IServiceGestionParties)

}  // namespace calvane
