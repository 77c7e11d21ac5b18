#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "services/relations/ServiceMrv_RelationSpecialiteOption.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSpecialiteOption,
                                        CALVANE_METHODES_IServiceRelationSpecialiteOption)

}  // namespace calvane
