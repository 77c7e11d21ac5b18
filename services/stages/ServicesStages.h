#pragma once

// The internship services made from a descriptor, in start-up order.

#include "services/relations/ServicesLiens.h"
#include "services/stages/ImplServiceMrv_Stage.h"

namespace calvane {

using TServicesStagesMrv =
    TListeServicesLiens<TServiceStage, TServiceSuiviStage, TServiceSessionDeStage,
                        TServiceSessionDeStageHistorique>;

// Registers the interfaces' descriptions and the descriptors; called at start-up, more than
// once without harm.
void EnregistrerServicesStages();

}  // namespace calvane
