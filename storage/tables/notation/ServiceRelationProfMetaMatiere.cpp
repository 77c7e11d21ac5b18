/*
 * Implements the invocation side of IServiceRelationProfMetaMatiere by expanding the method list
 * that also declares the interface.
 */
#include "storage/tables/notation/ServiceRelationProfMetaMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfMetaMatiere,
                                        CALVANE_METHODES_IServiceRelationProfMetaMatiere)

}  // namespace calvane
