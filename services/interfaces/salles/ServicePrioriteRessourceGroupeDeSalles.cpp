/*
 * Generates the definitions of the interface for priorities on groups of rooms from its header's
 * method list.
 */
#include "services/interfaces/salles/ServicePrioriteRessourceGroupeDeSalles.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePrioriteRessourceGroupeDeSalles,
                                        CALVANE_METHODES_IServicePrioriteRessourceGroupeDeSalles)

}  // namespace calvane
