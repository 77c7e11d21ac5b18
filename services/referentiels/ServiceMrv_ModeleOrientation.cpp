/*
 * Implements the invocable side of IServiceModeleOrientation from the method list in its header.
 */
#include "services/referentiels/ServiceMrv_ModeleOrientation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceModeleOrientation,
                                        CALVANE_METHODES_IServiceModeleOrientation)

}  // namespace calvane
