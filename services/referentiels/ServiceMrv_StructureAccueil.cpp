#include "services/referentiels/ServiceMrv_StructureAccueil.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStructureAccueil,
                                        CALVANE_METHODES_IServiceStructureAccueil)

}  // namespace calvane
