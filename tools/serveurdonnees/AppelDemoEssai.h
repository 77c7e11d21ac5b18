#pragma once

// The roll call entered in a web space, carried out on the kept demonstration base as the data
// server does, through the absence service's grid entry: the pupils ticked absent and not absent
// there yet take one entry over the lesson's slots on its date (the service leaves alone those it
// refuses, a pupil in internship among them), and each absence lying within those slots of a
// pupil unticked is entered again with its own range and motive, which takes it back. A pupil
// marked late is given, through the lateness service, a lateness at the lesson's first slot
// entered by the connected teacher with the motive not yet known (the service refuses it when
// the pupil is absent there); a lateness of his within the lesson takes the duration entered, and
// is removed when he is marked not late. A pupil sent to the infirmary with no visit during the
// lesson gets one through the infirmary service's grid entry at the lesson's slots (from its
// first slot to the end of his lesson there); marked not gone, his visits that lie within the
// lesson are deleted, one that reaches beyond it stays. The entry's root holds "InfosSaisie"
// (with the session's "Cryptage" when rows travel ciphered) and "donnees": "Cours" (a row),
// "Date" (a date-time) and "ListeEleves", each pupil a row with "Absent", "Retard" or
// "PassageInfirmerie" (booleans, each left out when the entry does not change it, never two of
// them true) and, when late, "DureeRetard" (minutes; the base's default lateness when left out).
// Fields of this stand-in's own: "Motif", a row of the pupils' absence motives that the new
// absences take (the motive not yet known when left out).

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More pupils than any class holds: such an entry is refused.
constexpr size_t KMaxElevesAppelDemo = 500;
// Minutes: a lateness of more than a day is refused.
constexpr uint32_t KDureeMaxRetardAppelDemo = 24 * 60;

// The command packets that tell the clients the changes, one per absence, lateness or visit
// made, changed or removed, with the follow-ups the services make or remove with them (none
// when nothing changed); nothing when the entry does not read or names a row the base lacks.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppelDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
