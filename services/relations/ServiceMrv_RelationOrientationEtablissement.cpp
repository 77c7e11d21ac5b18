/*
 * Expands the invocation code of an interface whose declaration comes through the included header
 * from the storage layer.
 */
#include "services/relations/ServiceMrv_RelationOrientationEtablissement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationOrientationEtablissement,
                                        CALVANE_METHODES_IServiceRelationOrientationEtablissement)

}  // namespace calvane
