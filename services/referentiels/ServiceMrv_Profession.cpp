#include "services/referentiels/ServiceMrv_Profession.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProfession, CALVANE_METHODES_IServiceProfession)

}  // namespace calvane
