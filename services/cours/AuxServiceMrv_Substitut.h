#pragma once

// The split of a course along its weeks, for the record-level course service: the course
// keeps the weeks asked for, a copy takes the others, and whichever of the two has no
// placed week left is unplaced. It runs inside the caller's transaction. Main thread only.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"

namespace calvane {

class TServiceCoursDirect;

// A child splits its father. A course that cannot be split on ASemaines (neither normal nor
// historical, or no week on either side) is left whole with no refusal.
void FractionnerCoursNumero(TServiceCoursDirect& AService, uint32_t ACours,
                            const TypeDomaine& ASemaines, TypeRefus& ARefus, uint32_t& ANouveau,
                            TypeModeAuto AModeAutomatique);

}  // namespace calvane
