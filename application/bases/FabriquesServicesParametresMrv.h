#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// parameter services that run in this process (the automatic-task settings), with the
// descriptions of their interfaces. Each service is made on the blocks of the list's school
// base; a list without a school base gets none. Called once at start-up.
void EnregistrerFabriquesServicesParametresMrv();

}  // namespace calvane
