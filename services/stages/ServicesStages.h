#pragma once

// The internship services made from a descriptor, in start-up order.

#include "services/relations/ServicesLiens.h"
#include "services/stages/ImplServiceMrv_RelationSessionDeStageRessource.h"
#include "services/stages/ImplServiceMrv_RelationStageMaitreDeStage.h"
#include "services/stages/ImplServiceMrv_RelationStagePeriodeNotation.h"
#include "services/stages/ImplServiceMrv_RelationStageProfesseur.h"
#include "services/stages/ImplServiceMrv_Stage.h"
#include "services/stages/ImplServiceMrv_SujetDeStage.h"
#include "services/stages/ImplServiceMrv_TypeDeStage.h"

namespace calvane {

using TServicesStagesMrv =
    TListeServicesLiens<TServiceStage, TServiceSuiviStage, TServiceSessionDeStage,
                        TServiceSessionDeStageHistorique, TServiceRelationStageMaitreDeStage,
                        TServiceRelationStageProfesseur, TServiceRelationStagePeriodeNotation,
                        TServiceRelationSessionDeStageRessource, TServiceSujetDeStage,
                        TServiceTypeDeStage>;

// Registers the interfaces' descriptions and the descriptors; called at start-up, more than
// once without harm.
void EnregistrerServicesStages();

}  // namespace calvane
