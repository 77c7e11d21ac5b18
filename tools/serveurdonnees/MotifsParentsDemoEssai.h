#pragma once

// The reason a parent gives for an absence or a lateness of his child, carried out on the kept
// demonstration base through the absence or the lateness service, as the data server does. The
// entry's root holds "InfosSaisie" (the connected "Utilisateur", a parent, with the session's
// "Cryptage" when rows travel ciphered) and "donnees": "Absence", the event's row element as
// the school-life page names it (its genre telling an absence, the default, from a lateness),
// and "MotifParent", the row element of the reason the parent gives among the pupils' absence
// motives, or the lateness reasons for a lateness. Only a parent's entry for an event of one of
// his own children is carried out; the service leaves an event the school has settled or given
// its own reason unchanged.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The genres of an absence and of a lateness among the school-life page's events.
inline constexpr int64_t KGenreAbsenceMotifParent = 13;
inline constexpr int64_t KGenreRetardMotifParent = 14;

// The command packets that tell the clients the event changed (none when the service left it
// as it was); nothing when the entry does not read, is not a parent's for his child's event,
// or the service refuses it (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerMotifParentDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
