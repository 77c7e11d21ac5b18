/*
 * Turns the header's method list into the interface's invocable implementation, keeping
 * declaration and implementation in step.
 */
#include "services/relations/ServiceMrv_RelationProfessionSituation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfessionSituation,
                                        CALVANE_METHODES_IServiceRelationProfessionSituation)

}  // namespace calvane
