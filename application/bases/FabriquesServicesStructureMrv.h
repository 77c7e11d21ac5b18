#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// teaching-structure and people services that run in this process (the pupils' service, the
// modification dates by week, class parts, partitions and the links between parts), with the
// descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesStructureMrv();

}  // namespace calvane
