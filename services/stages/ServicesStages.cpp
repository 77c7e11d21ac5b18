#include "services/stages/ServicesStages.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStage, CALVANE_METHODES_IServiceStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSuiviStage, CALVANE_METHODES_IServiceSuiviStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSessionDeStage,
                                        CALVANE_METHODES_IServiceSessionDeStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSessionDeStageHistorique,
                                        CALVANE_METHODES_IServiceSessionDeStageHistorique)

void EnregistrerServicesStages() {
  EnregistrerServicesDeListe<TServicesStagesMrv>();
}

}  // namespace calvane
