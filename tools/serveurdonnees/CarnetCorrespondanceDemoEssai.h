#pragma once

// A teacher's or a school-life officer's note to a pupil's parents in the correspondence book,
// carried out on the kept demonstration base through the base's service of the pupils'
// observations, in one transaction, as the data server does. The entry's root holds
// "InfosSaisie" (the connected "Utilisateur", a teacher or a staff member, with the session's
// "Cryptage" when rows travel ciphered) and "donnees": "Eleve", the pupil's row element;
// "Commentaire", the note (at most KLongueurMaxObservationDemo characters, not empty); "Date",
// when it is written; "Publiee" (optional), whether the family sees it on its space. The note is
// of the school's kind of observations to the parents, under its author's name. An entry whose
// "donnees" hold "DefautCarnet" is instead the day's defect of the pupil's book: true sets one on
// the day of its "Date" (a day that has one keeps it), false clears it, which an author may do
// only for a defect he entered himself.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// A note longer than the book's line shows: refused.
constexpr int64_t KLongueurMaxObservationDemo = 1000;

// The command packets that tell the clients the note the entry made; nothing when the entry does
// not read, is neither a teacher's nor a staff member's, names no pupil, holds no note, the base
// has no kind of observations to the parents, or the service refuses it (and then nothing
// changed); for a defect, when the base has no kind of defects or the day does not end as the
// entry asks (out of the school year, or another author's defect kept).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerCarnetCorrespondanceDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
