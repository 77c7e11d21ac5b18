#pragma once

// The geographical referentials made from a descriptor, in start-up order: recruitment zones
// and journeys between sites.

#include "services/referentiels/ImplServiceMrv_Zone.h"
#include "services/relations/ServicesLiens.h"
#include "services/sites/ImplServiceMrv_TrajetSite.h"

namespace calvane {

using TServicesSitesMrv = TListeServicesLiens<TServiceZone, TServiceTrajetSite>;

// Registers the interfaces' descriptions and the descriptors; called at start-up, more than
// once without harm.
void EnregistrerServicesSites();

}  // namespace calvane
