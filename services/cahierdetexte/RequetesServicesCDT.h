#pragma once

// The timetable questions the homework-book services ask: the day a homework is due when it
// follows the lesson of an entry, and whether a course may take an entry in a week.

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TBaseXi;
class TBaseXiMrv;

// The school base behind a service's base; raises for another kind of base.
TBaseXiMrv& BaseMrvDeService(TBaseXi& ABase);

// The next lesson of the course's first teacher in week ASemaine after this course's own,
// among his lessons of the same subject; 0 when he has none later that year.
TDateTime DateHeureProchainCoursProfesseur(TBaseXiMrv& ABase, uint32_t AProfesseur, uint32_t ACours,
                                           int32_t ASemaine);
// The day of the next lesson after the entry's (its first teacher's), else of the entry's own
// lesson; 0 when the entry or its course is missing or the course does not run that week.
TDateTime DateProchainCoursDeCahier(TBaseXiMrv& ABase, uint32_t ACahier);

// The course is not 0, the timetable lets it carry an entry in the week, and an entry it has
// that week carries no visa while visaed entries are locked.
bool RattachementPossible(TBaseXiMrv& ABase, uint32_t ACours, int32_t ASemaine);

}  // namespace calvane
