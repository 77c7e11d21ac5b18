#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, the room, room-group
// link, meeting links (subjects, guardians, teachers' rooms) and timetable-violation services,
// with the descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesSallesMrv();

}  // namespace calvane
