#pragma once

// The appraisals a teacher writes in a web space, carried out on the kept demonstration base
// through the base's appraisal service, in one transaction, as the data server does. The
// entry's root holds "InfosSaisie" (with the session's "Cryptage" when rows travel ciphered)
// and "donnees": "Service" and "Periode" (rows) and "ListeEleves", each pupil a row with
// "Appreciation" (plain text; empty removes it) and "Rang" (the report card's appraisal column,
// 1 when absent). The appraisal is the pupil's in the service's class. A transcript entry has the
// same form without "Rang": its appraisal is the transcript's own (rank 0), and a "Rang" is
// refused, so that the transcript's tab cannot write a report card's appraisal. A general
// appraisals entry names "Classe" instead of "Service": each "Rang" is the slot of the class's
// general appraisal (1 to 7; the period record's slot 8 is not written here). A report card's
// entry may also hold "AppreciationClasse", the class's appraisal of the service (rank 9, no
// pupil), with or without pupils.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More pupils than any class holds, a longer text than an appraisal shows, a rank past the
// evolution mark: refused.
constexpr size_t KMaxElevesAppreciationsDemo = 500;
constexpr int64_t KLongueurMaxAppreciationDemo = 10000;
constexpr int64_t KRangMaxAppreciationDemo = 8;
constexpr int64_t KRangMaxAppreciationGeneraleDemo = 7;
constexpr uint32_t KRangAppreciationClasseDemo = 9;

// The command packets that tell the clients the rows made, changed or removed; nothing when the
// entry does not read, names a row the base lacks, or the service refuses it (and then nothing
// changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsDemo(
    const boost::json::object& ARacine);
std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsReleveDemo(
    const boost::json::object& ARacine);
std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsGeneralesDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
