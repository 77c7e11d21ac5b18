#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the sent
// SMS and of the SMS templates (the school halves of their pairs), with the descriptions of
// their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesMessagesMrv();

}  // namespace calvane
