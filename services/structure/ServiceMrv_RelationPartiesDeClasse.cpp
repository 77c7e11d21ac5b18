#include "services/structure/ServiceMrv_RelationPartiesDeClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationPartiesDeClasse,
                                        CALVANE_METHODES_IServiceRelationPartiesDeClasse)

}  // namespace calvane
