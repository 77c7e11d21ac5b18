#include "services/previsionnel/ServiceMrv_RelationStructureServiceClassePrev.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationStructureServiceClassePrev,
                                        CALVANE_METHODES_IServiceRelationStructureServiceClassePrev)

}  // namespace calvane
