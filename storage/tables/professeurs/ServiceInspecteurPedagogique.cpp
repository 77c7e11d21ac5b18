/*
 * Generates the invocation code of the inspectors' service from the method list of its header.
 */
#include "storage/tables/professeurs/ServiceInspecteurPedagogique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInspecteurPedagogique,
                                        CALVANE_METHODES_IServiceInspecteurPedagogique)

}  // namespace calvane
