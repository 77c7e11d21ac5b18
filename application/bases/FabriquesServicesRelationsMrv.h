#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the link
// and referential services made from a descriptor, with the descriptions of their interfaces
// and the descriptors themselves. Called once at start-up.
void EnregistrerFabriquesServicesRelationsMrv();

}  // namespace calvane
