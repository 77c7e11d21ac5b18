#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the year
// parameter, school-year change, frequency, grid and absence parameter services, with the
// descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesAnneeMrv();

}  // namespace calvane
