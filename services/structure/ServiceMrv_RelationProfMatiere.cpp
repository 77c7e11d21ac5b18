#include "services/structure/ServiceMrv_RelationProfMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfMatiere,
                                        CALVANE_METHODES_IServiceRelationProfMatiere)

}  // namespace calvane
