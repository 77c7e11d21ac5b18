#pragma once

// A homework-book entry that a change of the timetable detached from its lesson: DUPONT's maths
// entry of 4A of the year's eighteenth week, with its content "Les fractions (suite)", left on
// its own slot (Monday's first hour) for him to attach to one of his lessons.

#include <cstdint>

namespace calvane {

class TBaseXiMrv;

// The week of the detached entry.
inline constexpr int32_t KSemaineCahierDetacheDemo = 18;

void AjouterCahierDetacheDemo(TBaseXiMrv& ABase);

}  // namespace calvane
