/*
 * Expands the method list of the interface into its invocation code, in this one source file.
 */
#include "services/relations/ServiceMrv_RelationOptionEtablissement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationOptionEtablissement,
                                        CALVANE_METHODES_IServiceRelationOptionEtablissement)

}  // namespace calvane
