#include "services/referentiels/ServiceMrv_RelationDivisionMEFGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationDivisionMEFGEP,
                                        CALVANE_METHODES_IServiceRelationDivisionMEFGEP)

}  // namespace calvane
