#pragma once

// What a teacher writes in his pupils' school booklet from a web space, carried out on the kept
// demonstration base through the base's services, in one transaction, as the data server does.
// The entry's root holds "InfosSaisie" (with the session's "Cryptage" when rows travel ciphered)
// and "donnees": "Service" (a row) and "ListeEleves", each pupil a row with
// "AppreciationAnnuelle" (plain text; empty removes it), "ListeCompetences" (items as rows, each
// with the pupil's level "Evaluation"; 0 removes it), or both. The appraisal is the one the
// booklet reads on the pupil's yearly line: of the pupil's level, of the service the pupil
// follows in her class and of its meta-subject; the items are those of her stream's teaching of
// that meta-subject. The connected teacher must be allowed to write the service's appraisals of
// that class, and each pupil must be of the service's class over the year.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More pupils than any class holds, more items than a teaching has, a level past the teaching's
// last: refused; a longer text than a booklet shows is cut.
constexpr size_t KMaxElevesLivretScolaireDemo = 500;
constexpr size_t KMaxItemsLivretScolaireDemo = 100;
constexpr int64_t KLongueurMaxAppreciationAnnuelleDemo = 10000;
constexpr int64_t KNiveauMaxLivretScolaireDemo = 4;
constexpr int64_t KNiveauMaxLangueLivretScolaireDemo = 6;

// The command packets that tell the clients the rows made, changed or removed; nothing when the
// entry does not read, names a row the base lacks, or the teacher may not write it (and then
// nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerLivretScolaireDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
