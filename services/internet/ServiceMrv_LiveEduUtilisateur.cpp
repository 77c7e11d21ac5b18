#include "services/internet/ServiceMrv_LiveEduUtilisateur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLiveEduUtilisateur,
                                        CALVANE_METHODES_IServiceLiveEduUtilisateur)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceIManuelSSO, CALVANE_METHODES_IServiceIManuelSSO)

}  // namespace calvane
