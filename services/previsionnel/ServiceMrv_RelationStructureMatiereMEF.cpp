#include "services/previsionnel/ServiceMrv_RelationStructureMatiereMEF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationStructureMatiereMEF,
                                        CALVANE_METHODES_IServiceRelationStructureMatiereMEF)

}  // namespace calvane
