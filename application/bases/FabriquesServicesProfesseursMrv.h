#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, the teachers'
// service, with the description of its interface. Called once at start-up.
void EnregistrerFabriquesServicesProfesseursMrv();

}  // namespace calvane
