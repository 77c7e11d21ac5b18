/*
 * Generates the out-of-line part of the replacement request interface from the method list its
 * header declares it with.
 */
#include "services/interfaces/cours/ServiceInfosDemandeRemplacement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInfosDemandeRemplacement,
                                        CALVANE_METHODES_IServiceInfosDemandeRemplacement)

}  // namespace calvane
