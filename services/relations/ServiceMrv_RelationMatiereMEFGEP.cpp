/*
 * Expands the method list of the interface into its invocation code, in this one source file.
 */
#include "services/relations/ServiceMrv_RelationMatiereMEFGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationMatiereMEFGEP,
                                        CALVANE_METHODES_IServiceRelationMatiereMEFGEP)

}  // namespace calvane
