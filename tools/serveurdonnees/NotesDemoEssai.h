#pragma once

// The grades a teacher enters in a web space, carried out on the kept demonstration base
// through the base's assessment and grade services, in one transaction, as the data server
// does. The entry's root holds "InfosSaisie" (with the session's "Cryptage" when rows travel
// ciphered) and "donnees":
// - "Service": the teaching service (a row);
// - "Devoir": one of the service's assessments (a row); without it a new assessment of the service
// is made, dated
//   "Date" (a date-time) in the grading period "Periode" (a row), with "Coefficient" (default
//   1) and "Bareme" (points, default 20) as numbers and "Commentaire" as text;
// - "ListeEleves": each pupil a row with "Note", a number of points from 0 to the scale or a
//   special grade as its code (-3 absent, -4 exempted, -5 not graded, -6 unfit, -7 not handed
//   in); a pupil without "Note" loses his grade; the list may be empty only with "ExecutionQCM";
// - "ExecutionQCM": the quiz given with the assessment (ExecutionQCMDevoirDemoEssai.h).

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More pupils than any class holds, a longer comment than an assessment shows: refused.
constexpr size_t KMaxElevesNotesDemo = 500;
constexpr int64_t KLongueurMaxCommentaireNotesDemo = 1000;

// The command packets that tell the clients the rows the entry made, changed or removed;
// nothing when the entry does not read, names a row the base lacks, or a service refuses it (and
// then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerNotesDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
