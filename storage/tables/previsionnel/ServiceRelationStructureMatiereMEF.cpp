/*
 * Expands the method list of the structure-to-relation links into the invocable implementation of
 * their interface.
 */
#include "storage/tables/previsionnel/ServiceRelationStructureMatiereMEF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationStructureMatiereMEF,
                                        CALVANE_METHODES_IServiceRelationStructureMatiereMEF)

}  // namespace calvane
