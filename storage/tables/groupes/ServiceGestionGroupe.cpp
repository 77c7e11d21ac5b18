/*
 * Generates the invocation code of IServiceGestionGroupe from the method list in its header.
 */
#include "storage/tables/groupes/ServiceGestionGroupe.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionGroupe,
                                        CALVANE_METHODES_IServiceGestionGroupe)

}  // namespace calvane
