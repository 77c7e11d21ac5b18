#pragma once

// The labels and abbreviations of the evaluation levels of the school
// booklet: mastery levels for the teaching kinds, language levels for the
// language kinds, nothing for the other teachings.

#include <cstdint>
#include <string>

#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

class TUtilitaireEvaluations {
 public:
  TUtilitaireEvaluations() = delete;

  // Empty below level 1 and above the last level of the kind's scale.
  static std::string LibelleDEvaluation(TypeGenreEnseignement AGenreEnseignement,
                                        int32_t AEvaluation);
  // The level in decimal for the teaching kinds, its code for the language
  // kinds; empty when AEvaluation is not above 0.
  static std::string AbreviationDEvaluation(TypeGenreEnseignement AGenreEnseignement,
                                            int32_t AEvaluation);
};

void EnregistrerType_EvaluationsLivretScolaire();

}  // namespace calvane
