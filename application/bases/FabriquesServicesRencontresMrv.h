#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// parent-teacher meetings, of the availabilities of resources and courses and of the forecast
// courses, with the descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesRencontresMrv();

}  // namespace calvane
