/*
 * Expands the method list of its header into the implementation of the interface declared from
 * that list.
 */
#include "services/interfaces/orientation/ServiceRelationOrientationNiveau.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationOrientationNiveau,
                                        CALVANE_METHODES_IServiceRelationOrientationNiveau)

}  // namespace calvane
