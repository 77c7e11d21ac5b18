#pragma once

// The slots of a meeting session in which a teacher or a parent cannot come, carried out on the
// kept demonstration base through the base's service of the meetings' unavailabilities, as the
// data server does. The entry's root holds "InfosSaisie" (the connected "Utilisateur", a teacher
// or a parent, the session's "Cryptage" when rows travel ciphered, and "DateServeurHttp") and
// "donnees": "sessionRencontre", the session's row element, and "placesIndisponibilites", the
// numbers of the slots in which the user cannot come, all the others of the session being free.
// Slots are five minutes long and counted from the whole hour at or before the session's start.
// A teacher enters them with his profile's right and when he has a meeting in the session, a
// parent when one of his children has one; both only while the session takes wishes.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The command packets that tell the clients the user's unavailabilities in the session; nothing
// when the entry does not read, is neither a teacher's nor a parent's, the session takes no
// wishes that day, the user has no meeting in it or no right, a slot lies outside the session,
// or the service refuses it (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerRencontreIndisponibilitesDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
