#pragma once

// The company-side services of the internships made from a descriptor, in start-up order.

#include "services/entreprises/ImplServiceMrv_FonctionEntreprise.h"
#include "services/entreprises/ImplServiceMrv_Metier.h"
#include "services/entreprises/ImplServiceMrv_OffreDeStage.h"
#include "services/entreprises/ImplServiceMrv_RelationEntrepriseMetier.h"
#include "services/entreprises/ImplServiceMrv_SiegeSocial.h"
#include "services/relations/ServicesLiens.h"

namespace calvane {

using TServicesEntreprisesMrv =
    TListeServicesLiens<TServiceFonctionEntreprise, TServiceMetier, TServiceOffreDeStage,
                        TServiceRelationEntrepriseMetier, TServiceSiegeSocial>;

// Registers the interfaces' descriptions and the descriptors; called at start-up, more than
// once without harm.
void EnregistrerServicesEntreprises();

}  // namespace calvane
