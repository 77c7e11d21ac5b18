#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, the services of the
// responsible persons and of their links to pupils, with the descriptions of their interfaces.
// Called once at start-up.
void EnregistrerFabriquesServicesResponsablesMrv();

}  // namespace calvane
