/*
 * Checks small conversions between generation modes, distribution modes, course states and locks,
 * then the value that stands for an empty placement. That empty value is also what the course
 * table returns for an unknown course, which the last test reads through a real base.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/ModeRepartition.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

TEST(ModeRepartition, GenerationModesGiveTheirDistributionModes) {
  const struct {
    int32_t Mode;
    TypeModeRepartition Attendu;
  } cas[] = {
      {0, TypeModeRepartition::Personnalise},      {1, TypeModeRepartition::Simple},
      {2, TypeModeRepartition::SimpleQ},           {3, TypeModeRepartition::Alterne},
      {4, TypeModeRepartition::AlterneQ},          {5, TypeModeRepartition::SimplePermutable},
      {6, TypeModeRepartition::QuinzainesClasses}, {7, TypeModeRepartition::Aucun},
      {255, TypeModeRepartition::Aucun},
  };
  // The cast lets raw numbers through, so 7 and 255 can show that they end as Aucun instead of
  // failing.
  for (const auto& un : cas)
    EXPECT_EQ(ModeRepartitionCoursToModeRepartition(static_cast<TypeModeRepartitionCours>(un.Mode)),
              un.Attendu)
        << un.Mode;
}

TEST(ModeRepartition, OnlyAnImposedCourseIsLockedAgain) {
  EXPECT_EQ(EtatCoursToVerrou(Impose), VerrouilleMemePlace);
  for (TypeEtatCours etat : {EnEchec, Pose, APoser})
    EXPECT_EQ(EtatCoursToVerrou(etat), NonVerrouille);
}

TEST(ModeRepartition, AnEmptyPlacementIsBothWeeksAndNoWeek) {
  TypePlaceEtDuree vide{4, 2, SemaineA, TypeDomaine()};
  vide.Domaine.AjouterIntervalle(1, 3);
  // Vider resets all four fields: place 4, duration 2, SemaineA and weeks 1 to 3 become 0, 0,
  // SemaineAB and no week. The comparisons below change the period or the duration alone, and
  // either is enough to make a difference.
  vide.Vider();
  EXPECT_EQ(vide.Periode, SemaineAB);
  EXPECT_EQ(vide.Domaine, TypeDomaine());
  EXPECT_EQ(CreerPlaceEtDuree(0, 0, SemaineAB, TypeDomaine()), vide);
  EXPECT_NE(CreerPlaceEtDuree(0, 0, SemaineA, TypeDomaine()), vide);
  EXPECT_NE(CreerPlaceEtDuree(0, 1, SemaineAB, TypeDomaine()), vide);
}

// Deriving from the base as well lets the tests call Table and NouveauCours directly, with a new
// base for each test.
class PlacementDeCours : public testing::Test, public essai::TBaseXiMrvEssai {};

TEST_F(PlacementDeCours, AMissingCourseReadsAsTheEmptyPlacement) {
  TypePlaceEtDuree vide;
  vide.Vider();
  EXPECT_EQ(Table<TXiCours>().PlaceEtDuree(999), vide);
  const uint32_t cours = NouveauCours(12, essai::SemainesBaseXiMrv(1, 4));
  const TypePlaceEtDuree placement = Table<TXiCours>().PlaceEtDuree(cours);
  EXPECT_EQ(placement.Place, 12u);
  EXPECT_EQ(placement.Duree, 2u);
  EXPECT_EQ(placement.Domaine, essai::SemainesBaseXiMrv(1, 4));
}

}  // namespace
}  // namespace calvane
