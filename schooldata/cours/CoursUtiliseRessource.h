#pragma once

// Whether a course already uses a resource: the question a council session, a placement or a
// resource change asks before it takes that resource in some weeks.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TRequetesCoursDeRessource;

// True when the course, or for a parent course one of its child courses, is linked in a week of
// ADomaine to the resource or to a resource tied to it (the class of a part, the parts of a
// class) within the date range; false for a missing course.
bool CoursUtiliseRessource(TRequetesCoursDeRessource& ARequetes, const TypeDateEffet& ADateEffet,
                           TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine, uint32_t ACours);

}  // namespace calvane
