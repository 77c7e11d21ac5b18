#pragma once

// A teacher's new login for his web space, carried out on the kept demonstration base through the
// base's teachers' service, in one transaction, as the data server does. The entry's root holds
// "InfosSaisie" (the connected "Utilisateur", a teacher, with the session's "Cryptage" when rows
// travel ciphered) and "donnees": "Identifiant", the new login (not empty, without spaces, at most
// KLongueurMaxIdentifiantDemo characters). A login that another account already uses (case and
// accents ignored) is refused with the service's message, as an ERefusSaisieDemo.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// Longer than a login the connection page takes: refused.
constexpr int64_t KLongueurMaxIdentifiantDemo = 64;

// The command packets that tell the clients the teacher's account with its new login; nothing
// when the entry does not read, is not a teacher's, or the service refuses it for no reason it
// tells (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerIdentifiantDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
