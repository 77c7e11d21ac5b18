#pragma once

// A teacher's or an internship tutor's end-of-internship appraisal of a pupil's internship he
// follows or tutors, carried out on the kept demonstration base through the base's service of the
// internships' teachers or tutors, as the data server does. The entry's root holds "InfosSaisie"
// (the connected "Utilisateur", a teacher or a tutor, with the session's "Cryptage" when rows
// travel ciphered) and "donnees": "Stage", the internship's row element; "Appreciation", his
// appraisal (at most KLongueurMaxAppreciationStageDemo characters; empty clears it).

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// Longer than the internship's page shows: refused.
constexpr int64_t KLongueurMaxAppreciationStageDemo = 2000;

// The command packets that tell the clients his appraisal; nothing when the entry does not read,
// is neither a teacher's nor a tutor's, or names an internship he does not follow or tutor; the
// service's refusal raises (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationFinDeStageDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
