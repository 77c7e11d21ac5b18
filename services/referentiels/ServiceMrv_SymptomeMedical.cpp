#include "services/referentiels/ServiceMrv_SymptomeMedical.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSymptomeMedical,
                                        CALVANE_METHODES_IServiceSymptomeMedical)

}  // namespace calvane
