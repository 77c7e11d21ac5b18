/*
 * Generates the invocation code of IServicePartieDeClasse from the method list its header defines.
 */
#include "storage/tables/classes/ServicePartieDeClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePartieDeClasse,
                                        CALVANE_METHODES_IServicePartieDeClasse)

}  // namespace calvane
