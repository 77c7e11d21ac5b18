#pragma once

#include <span>

namespace calvane {

struct TGroupeTraductions;

// The groups of the spaces' texts about homework, timetable and quizzes, in the order in which a
// page writes them.
std::span<const TGroupeTraductions> GroupesTraductionsCahierDeTexteQCM();

}  // namespace calvane
