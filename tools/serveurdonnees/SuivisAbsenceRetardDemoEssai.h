#pragma once

// A school-life officer's follow-up of an absence or a lateness (the call, letter or message
// sent to the family about it), carried out on the kept demonstration base through the base's
// follow-up service, in one transaction, as the data server does. The entry's root holds
// "InfosSaisie" (the connected "Utilisateur", a staff member, with the session's "Cryptage" when
// rows travel ciphered) and "donnees": "Suivi", the row element of the event's head line as the
// follow-ups' page lists it; "Media", the row element of a medium the school sends by; "Date",
// when it was sent; "Interlocuteur" and "Commentaire" (optional, at most
// KLongueurMaxTexteSuiviDemo characters each). The exchange is written under the officer's name.
// An entry whose "donnees" hold "Motif" is instead the officer's word on the event of the head
// line "Suivi": its reason ("Motif", a row element of the reasons of its kind, absence or
// lateness) and whether it is settled ("Reglee").

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// A text longer than the follow-up's line shows: refused.
constexpr int64_t KLongueurMaxTexteSuiviDemo = 1000;

// The command packets that tell the clients the follow-up the entry made; nothing when the entry
// does not read, is not a staff member's, names no head line or no sending medium, or the
// follow-up service refuses it (and then nothing changed); for the event's word, when its event is
// neither an absence nor a lateness or the reason is not one of its kind.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerSuivisAbsenceRetardDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
