#include "services/referentiels/ServiceMrv_TypeInterventionInfirmerie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceTypeInterventionInfirmerie,
                                        CALVANE_METHODES_IServiceTypeInterventionInfirmerie)

}  // namespace calvane
