#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// base-administration services (postal-mail batches and account, identity-service accounts),
// with the descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesAdministrationMrv();

}  // namespace calvane
