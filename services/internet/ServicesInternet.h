#pragma once

// The web-space services made from a descriptor, in start-up order.

#include "services/entreprises/ServicesEntreprises.h"
#include "services/internet/ImplServiceMrv_Media.h"
#include "services/internet/ImplServiceMrv_Publication.h"
#include "services/internet/ImplServiceMrv_PublicationSurInternet.h"
#include "services/internet/ImplServiceMrv_StatsPageInternet.h"
#include "services/internet/ImplServiceMrv_StatsUtilisateurInternet.h"
#include "services/relations/ServicesLiens.h"
#include "services/stages/ServicesStages.h"

namespace calvane {

using TServicesInternetMrv =
    TListeServicesLiens<TServiceStatsPageInternet, TServiceStatsUtilisateurInternet,
                        TServicePublication, TServicePublicationSurInternet, TServiceMedia>;

// Registers the interfaces' descriptions and the descriptors, with those of the textbooks',
// identity-service accounts' and right precisions' services; called at start-up, more than
// once without harm.
void EnregistrerServicesInternet();

}  // namespace calvane
