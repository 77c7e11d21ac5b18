/*
 * Builds the interface's invocable implementation from the same method list that declared it.
 */
#include "services/relations/ServiceMrv_RelationProfAHE.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfAHE,
                                        CALVANE_METHODES_IServiceRelationProfAHE)

}  // namespace calvane
