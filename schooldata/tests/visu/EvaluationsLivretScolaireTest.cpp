#include <gtest/gtest.h>

#include "schooldata/visu/Type_EvaluationsLivretScolaire.h"

namespace calvane {
namespace {

TEST(EvaluationsLivretScolaire, EachTeachingKindReadsItsOwnScale) {
  const struct {
    TypeGenreEnseignement Genre;
    int32_t Evaluation;
    const char* Libelle;
    const char* Abreviation;
  } cas[] = {
      {EnsCommun, 1, "1 - non maitrisées", "1"},
      {EnsSpecialite, 4, "4 - bien maitrisées", "4"},
      {EnsFacultatif, 3, "3 - maitrisées", "3"},
      {EnsCommun, 0, "", ""},
      {EnsCommun, -1, "", ""},
      {EnsSpecifique, 5, "", "5"},
      {EnsLV, 6, "C2 - Utilisateur expérimenté, niveau maitrisé", "C2"},
      {EnsLvSpecifique, 1, "A1 - Utilisateur élémentaire, niveau introductif", "A1"},
      {EnsLVFacultative, 4, "B2 - Utilisateur indépendant, niveau avancé", "B2"},
      {EnsLV, 7, "", ""},
      {EnsLV, 0, "", ""},
      {EnsAutres, 2, "", ""},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(TUtilitaireEvaluations::LibelleDEvaluation(un.Genre, un.Evaluation), un.Libelle)
        << int(un.Genre) << " " << un.Evaluation;
    EXPECT_EQ(TUtilitaireEvaluations::AbreviationDEvaluation(un.Genre, un.Evaluation),
              un.Abreviation)
        << int(un.Genre) << " " << un.Evaluation;
  }
}

}  // namespace
}  // namespace calvane
