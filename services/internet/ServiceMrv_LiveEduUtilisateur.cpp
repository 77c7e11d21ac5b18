#include "services/internet/ServiceMrv_LiveEduUtilisateur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLiveEduUtilisateur,
                                        CALVANE_METHODES_IServiceLiveEduUtilisateur)

}  // namespace calvane
