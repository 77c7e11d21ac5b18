#include "services/stages/ServicesStages.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStage, CALVANE_METHODES_IServiceStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSuiviStage, CALVANE_METHODES_IServiceSuiviStage)

void EnregistrerServicesStages() {
  EnregistrerServicesDeListe<TServicesStagesMrv>();
}

}  // namespace calvane
