/*
 * Expands the implementation of the invocable interface from the same list that declares it.
 */
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationNiveauMetaMatiere,
                                        CALVANE_METHODES_IServiceRelationNiveauMetaMatiere)

}  // namespace calvane
