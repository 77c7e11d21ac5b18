#pragma once

// A staff member's new event of the web agenda, carried out on the kept demonstration base
// through the base's agenda service, in one transaction, as the data server does. The entry's
// root holds "InfosSaisie" (the connected "Utilisateur", a staff member, with the session's
// "Cryptage" when rows travel ciphered) and "donnees": "Titre" (not empty, at most
// KLongueurMaxTitreAgendaDemo characters); "DateDebut" and "DateFin", the event's start and end
// (date and time, the end not before the start); "Commentaire" (optional, at most
// KLongueurMaxCommentaireAgendaDemo characters); "Publie" (optional, whether the agenda's
// readers see it). The event's author is the staff member.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// A title or a comment longer than the agenda shows: refused.
constexpr int64_t KLongueurMaxTitreAgendaDemo = 255;
constexpr int64_t KLongueurMaxCommentaireAgendaDemo = 4000;

// The command packets that tell the clients the event the entry made; nothing when the entry
// does not read, is not a staff member's, or the agenda service refuses it (and then nothing
// changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerAgendaDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
