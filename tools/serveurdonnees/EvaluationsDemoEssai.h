#pragma once

// The levels a teacher gives his pupils on the competences of one of his evaluations in a web
// space, carried out on the kept demonstration base through the base's result services, in one
// transaction, as the data server does. The entry's root holds "InfosSaisie" (the connected
// "Utilisateur", a teacher, with the session's "Cryptage" when rows travel ciphered) and
// "donnees":
// - "Evaluation": the evaluation (a row), one the teacher wrote;
// - "ListeEleves": each pupil a row with "ListeCompetences", each a competence or sub-item row of
//   the evaluation (genre 25 or 28) with "NiveauDAcquisition", an acquisition level's row; a
//   competence without it loses the pupil's result.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More pupils than any class holds, more results than an evaluation's sheet shows: refused.
constexpr size_t KMaxElevesEvaluationsDemo = 500;
constexpr size_t KMaxResultatsEvaluationsDemo = 5000;

// The command packets that tell the clients the results the entry made, changed or removed;
// nothing when the entry does not read, names a row the base lacks or a competence the
// evaluation does not assess, is not its author's, or a service refuses it (and then nothing
// changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerEvaluationsDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
