#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, the service of the
// pupils' item results, with the description of its interface. Called once at start-up.
void EnregistrerFabriquesServicesCompetencesMrv();

}  // namespace calvane
