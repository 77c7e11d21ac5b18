/*
 * Ties the ten internship service interfaces to the invocation mechanism and gives start-up one
 * call that registers the whole family. The macro expansions work at namespace level, while the
 * function hands the type list from the header to the shared list registration.
 */
#include "services/stages/ServicesStages.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

// Each expansion pairs an interface with its own method-list macro. The ten interfaces follow the
// order of the entries in TServicesStagesMrv, so the two lists can be checked against each other
// when one grows.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStage, CALVANE_METHODES_IServiceStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSuiviStage, CALVANE_METHODES_IServiceSuiviStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSessionDeStage,
                                        CALVANE_METHODES_IServiceSessionDeStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSessionDeStageHistorique,
                                        CALVANE_METHODES_IServiceSessionDeStageHistorique)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationStageMaitreDeStage,
                                        CALVANE_METHODES_IServiceRelationStageMaitreDeStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationStageProfesseur,
                                        CALVANE_METHODES_IServiceRelationStageProfesseur)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationStagePeriodeNotation,
                                        CALVANE_METHODES_IServiceRelationStagePeriodeNotation)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSessionDeStageRessource,
                                        CALVANE_METHODES_IServiceRelationSessionDeStageRessource)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSujetDeStage, CALVANE_METHODES_IServiceSujetDeStage)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceTypeDeStage, CALVANE_METHODES_IServiceTypeDeStage)

void EnregistrerServicesStages() {
  EnregistrerServicesDeListe<TServicesStagesMrv>();
}

}  // namespace calvane
