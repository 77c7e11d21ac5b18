/*
 * Expands the header's list of methods into the invocable implementation of the interface, from
 * one shared definition.
 */
#include "services/relations/ServiceMrv_RelationProfsIncompatibles.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfsIncompatibles,
                                        CALVANE_METHODES_IServiceRelationProfsIncompatibles)

}  // namespace calvane
