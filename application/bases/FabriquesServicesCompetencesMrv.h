#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, the services of the
// competence evaluations and of the pupils' results, with their interfaces' descriptions. Called
// once at start-up.
void EnregistrerFabriquesServicesCompetencesMrv();

}  // namespace calvane
