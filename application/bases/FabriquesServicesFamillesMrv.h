#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, the services of the
// families, sub-families, memberships and families of ready-made texts, with their interfaces'
// descriptions. Called once at start-up.
void EnregistrerFabriquesServicesFamillesMrv();

}  // namespace calvane
