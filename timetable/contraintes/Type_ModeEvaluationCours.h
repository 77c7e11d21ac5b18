#pragma once

// What a caller asks of one evaluation of a course, and whether the run
// stands for the automatic placement or a user's own action.

#include <cstdint>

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

enum TypeModeAuto : uint8_t { cModeManuel, cModeAutomatique };

}  // namespace calvane
