#pragma once

// The referentials made from a descriptor, in start-up order: recruitment zones, journeys
// between sites, statuses of teachers and pupils, and the infirmary's symptoms and kinds of
// intervention.

#include "services/referentiels/ImplServiceMrv_Statut.h"
#include "services/referentiels/ImplServiceMrv_StatutEleve.h"
#include "services/referentiels/ImplServiceMrv_SymptomeMedical.h"
#include "services/referentiels/ImplServiceMrv_TypeInterventionInfirmerie.h"
#include "services/referentiels/ImplServiceMrv_Zone.h"
#include "services/relations/ServicesLiens.h"
#include "services/sites/ImplServiceMrv_TrajetSite.h"

namespace calvane {

using TServicesReferentielsMrv =
    TListeServicesLiens<TServiceZone, TServiceTrajetSite, TServiceStatut, TServiceStatutEleve,
                        TServiceSymptomeMedical, TServiceTypeInterventionInfirmerie>;

// Registers the interfaces' descriptions and the descriptors; called at start-up, more than
// once without harm.
void EnregistrerServicesReferentiels();

}  // namespace calvane
