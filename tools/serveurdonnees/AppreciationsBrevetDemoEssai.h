#pragma once

// The exam appraisals a teacher writes in a web space, carried out on the kept demonstration
// base through the base's yearly-appraisal service, in one transaction, as the data server does.
// A pupil's exam appraisal of a discipline is his yearly appraisal of that meta-subject, without
// service, at the first level of the levels table. The entry's root holds "InfosSaisie" (with
// the session's "Cryptage" when rows travel ciphered) and "donnees":
// - the exam sheet's entry: "Eleve" (a row) and "ListeDisciplines", each discipline a
//   meta-subject row with "Appreciation" (plain text; empty removes it);
// - the appraisals by discipline: "MetaMatiere" (a row) and "ListeEleves", each pupil a row with
//   "Appreciation".
// Each discipline must be one the pupil's exam counts, and the connected teacher must be allowed
// to write its appraisal for the pupil in the pupil's class.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More rows than a class or an exam holds: refused; a longer text than the sheet shows is cut.
constexpr size_t KMaxLignesAppreciationsBrevetDemo = 500;
constexpr int64_t KLongueurMaxAppreciationBrevetDemo = 10000;

// The command packets that tell the clients the rows made, changed or removed; nothing when the
// entry does not read, names a row the base lacks, or the teacher may not write it (and then
// nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerFicheBrevetDemo(
    const boost::json::object& ARacine);
std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsBrevetDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
