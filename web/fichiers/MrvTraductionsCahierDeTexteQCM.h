#pragma once

#include <cstdint>
#include <span>

namespace calvane {

struct TGroupeTraductions;

// The group whose lines the quiz glossary writes: the texts of the pupil's quiz screens.
inline constexpr uint8_t kGroupeTraductionsEleveQCM = 52;

// The groups of the spaces' texts about homework, timetable and quizzes, in the order in which a
// page writes them.
std::span<const TGroupeTraductions> GroupesTraductionsCahierDeTexteQCM();

}  // namespace calvane
