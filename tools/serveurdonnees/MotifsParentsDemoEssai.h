#pragma once

// The reason a parent gives for an absence of his child, carried out on the kept demonstration
// base through the absence service, as the data server does. The entry's root holds
// "InfosSaisie" (the connected "Utilisateur", a parent, with the session's "Cryptage" when rows
// travel ciphered) and "donnees": "Absence", the absence's row element, and "MotifParent", the
// row element of the pupils' absence motive the parent gives. Only a parent's entry for an
// absence of one of his own children is carried out; the service leaves an absence the school
// has settled or given its own motive unchanged.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The command packets that tell the clients the absence changed (none when the service left it
// as it was); nothing when the entry does not read, is not a parent's for his child's absence,
// or the service refuses it (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerMotifParentDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
