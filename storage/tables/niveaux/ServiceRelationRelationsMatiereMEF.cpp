/*
 * Emits the out-of-line part of the invocable interface from the same method list that declares
 * it.
 */
#include "storage/tables/niveaux/ServiceRelationRelationsMatiereMEF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationRelationsMatiereMEF,
                                        CALVANE_METHODES_IServiceRelationRelationsMatiereMEF)

}  // namespace calvane
