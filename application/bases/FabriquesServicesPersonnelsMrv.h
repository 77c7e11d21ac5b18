#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, the staff, staff
// history, staff function, inspector and inspector-discipline services, with the descriptions
// of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesPersonnelsMrv();

}  // namespace calvane
