#pragma once

// What a caller asks of one evaluation of a course.

#include <cstdint>

#include "schooldata/cours/ModeAutomatique.h"

namespace calvane {

enum TypeModeEvaluationCours : uint8_t {
  meEvaluerCoursMeilleurePlace,
  meEvaluerCoursPlacesPossibles,
  meEvaluerCoursSolutionEchec,
  meEvaluerCoursRessourcePossible,
  meEvaluerCoursPermutations,
  meEvaluerCoursPlaceUnique,
  meEvaluerSubstitutPlacesPossibles
};

}  // namespace calvane
