/*
 * Feeds the method list from the header to the macro that implements the interface's invocable
 * side.
 */
#include "services/relations/ServiceMrv_RelationPeriodeNotationClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationClasse,
                                        CALVANE_METHODES_IServiceRelationPeriodeNotationClasse)

}  // namespace calvane
