#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// teaching services and the sub-subjects, with the descriptions of their interfaces. Called
// once at start-up.
void EnregistrerFabriquesServicesEnseignementMrv();

}  // namespace calvane
