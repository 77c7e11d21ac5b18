#include "services/referentiels/ServiceMrv_RelationEtablissementLV1.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEtablissementLV1,
                                        CALVANE_METHODES_IServiceRelationEtablissementLV1)

}  // namespace calvane
