#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, the class-council,
// council-convocation, observation-kind, head-of-school opinion and orientation opinion and
// comment services, with the descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesConseilsMrv();

}  // namespace calvane
