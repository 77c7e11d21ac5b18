#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the staff and
// teacher authorisation-profile services, with the descriptions of their interfaces. Called once
// at start-up.
void EnregistrerFabriquesServicesProfilsMrv();

}  // namespace calvane
