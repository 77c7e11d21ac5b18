#pragma once

// The wishes of a teacher or a parent for their meetings of a session, carried out on the kept
// demonstration base through the base's meeting service, as the data server does. The entry's
// root holds "InfosSaisie" (the connected "Utilisateur", a teacher or a parent, the session's
// "Cryptage" when rows travel ciphered, and "DateServeurHttp") and "donnees":
// "sessionRencontre", the session's row element, and "listeRencontres", the meetings changed,
// each its row element ("N") with "voeu", the wish: 0 optional, 1 wished, 2 a priority, 3 no
// meeting. A teacher wishes for his own meetings with his profile's right, a parent for the
// meetings he is invited to about one of his children, both only while the session takes wishes;
// "no meeting" only when the meeting parameters offer it to the user's side. A changed wish
// takes back the school's validation of the former one.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The most meetings one entry changes.
constexpr size_t KMaxRencontresDesiderataDemo = 100;

// The command packets that tell the clients the meetings the wishes changed; nothing when the
// entry does not read, is neither a teacher's nor a parent's, the session takes no wishes that
// day, the teacher has no right, a meeting is not of the session or not the user's, a wish is
// none of the four or one the parameters do not offer, or the service refuses it (and then
// nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerRencontreDesiderataDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
