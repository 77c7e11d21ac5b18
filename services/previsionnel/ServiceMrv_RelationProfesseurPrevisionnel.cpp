#include "services/previsionnel/ServiceMrv_RelationProfesseurPrevisionnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfesseurPrevisionnel,
                                        CALVANE_METHODES_IServiceRelationProfesseurPrevisionnel)

}  // namespace calvane
