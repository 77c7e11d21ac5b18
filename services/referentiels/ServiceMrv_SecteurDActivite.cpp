#include "services/referentiels/ServiceMrv_SecteurDActivite.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSecteurDActivite,
                                        CALVANE_METHODES_IServiceSecteurDActivite)

}  // namespace calvane
