#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// base-administration services (postal-mail batches and account, identity-service accounts,
// the school's attached documents and their links from the web news and events),
// with the descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesAdministrationMrv();

}  // namespace calvane
