#include "services/previsionnel/ServiceMrv_RelationServicePrevisionnelMatiereMEF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceRelationServicePrevisionnelMatiereMEF,
    CALVANE_METHODES_IServiceRelationServicePrevisionnelMatiereMEF)

}  // namespace calvane
