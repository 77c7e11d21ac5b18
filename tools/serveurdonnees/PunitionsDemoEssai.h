#pragma once

// A school-life officer's word on a punishment session she supervises (whether the pupil did
// it), carried out on the kept demonstration base through the base's punishment-session service,
// in one transaction, as the data server does. The entry's root holds "InfosSaisie" (the
// connected "Utilisateur", a staff member, with the session's "Cryptage" when rows travel
// ciphered) and "donnees": "ProgrammationPunition", the session's row element as the punishments'
// page lists it, and "Effectuee", whether the pupil did it.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The command packets that tell the clients the session's new state; nothing when the entry does
// not read, is not a staff member's, names no session, or a session another member supervises,
// or the service refuses it (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerPunitionsDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
