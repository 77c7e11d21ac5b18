#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "services/relations/ServiceMrv_RelationSpecialiteEtablissement.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSpecialiteEtablissement,
                                        CALVANE_METHODES_IServiceRelationSpecialiteEtablissement)

}  // namespace calvane
