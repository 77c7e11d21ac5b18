#pragma once

// Rooms for the demonstration base, on a site of their own: "Salle 101", where every lesson of
// DUPONT's is given; "Salle 102", taken on Mondays at 08:00 every week by a lesson of its own;
// "Salle 103", free; and "Laboratoire", free too but not his to book. He may book the first
// three, and the teachers' profiles change their lessons' rooms. Made before the base's image,
// like the other additions.

#include <cstdint>

namespace calvane {

class TBaseXiMrv;

// Whether the teacher may book the room: a weekly booking right on it, or on a group of rooms
// that holds it, and so on up the chain of groups.
bool EstSalleReservableDemo(TBaseXiMrv& ABase, uint32_t ASalle, uint32_t AProfesseur);

// Nothing when the base has no DUPONT.
void AjouterSallesDemo(TBaseXiMrv& ABase);

}  // namespace calvane
