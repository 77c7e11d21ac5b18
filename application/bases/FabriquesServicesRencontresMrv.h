#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// parent-teacher meetings, of the availabilities of resources and courses, of the forecast
// courses, of the council courses and the courses in the way of council sessions and of the
// subject constraints of classes, with the descriptions of their interfaces. Called once at
// start-up.
void EnregistrerFabriquesServicesRencontresMrv();

}  // namespace calvane
