#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, that of the year
// parameter service, with the description of its interface. Called once at start-up.
void EnregistrerFabriquesServicesAnneeMrv();

}  // namespace calvane
