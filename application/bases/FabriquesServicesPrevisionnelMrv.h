#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of next year's
// forecast: its structures and their links, the links of its teaching services, and of the
// recruitment zones and journeys between sites, with the descriptions of their interfaces. Called
// once at start-up.
void EnregistrerFabriquesServicesPrevisionnelMrv();

}  // namespace calvane
