#pragma once

// The homework a teacher sets from a lesson's homework-book form, carried out on the kept
// demonstration base as the data server does, through the homework-book services in one
// transaction: the lesson's entry for the week (made, published, when it has none) gets each
// homework with its due date. The entry's root holds "InfosSaisie"
// and "donnees": "Cours" (a row), "NumeroSemaine" and "ListeTravailAFaire", each homework with
// "Descriptif" (plain text) and "PourLe" (a date-time); a homework done with one of the teacher's
// quizzes has "ExecutionQCM" with its "QCM" (a row): the run opens today and closes with the day
// the homework is due.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More homework than one lesson sets, and a longer text than a homework holds: refused.
constexpr size_t KMaxTravauxSaisieDemo = 20;
constexpr int64_t KLongueurMaxTravailDemo = 10000;

// The command packets that tell the clients the rows made, in the order they refer to each
// other; nothing when the entry does not read or names a row the base lacks.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerCahierDeTextesDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
