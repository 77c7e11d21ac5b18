/*
 * Tests how a planned course gathers its compositions, each being a number of sessions of a given
 * duration and kind. Adding one either raises the count of a matching item or appends a new item,
 * and the merge applies the same rule to three lists after clearing the course.
 */
#include <gtest/gtest.h>

#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"

namespace calvane {
namespace {

TypeCompositionCoursPrev Composition(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                                     bool ADedoublement = false) {
  TypeCompositionCoursPrev composition;
  composition.NombreCours = ANombre;
  composition.DureeCours = TypeDuree::Heures(AHeures);
  composition.Quinzaine = AQuinzaine;
  composition.Dedoublement = ADedoublement;
  return composition;
}

// Compositions of one kind (duration, fortnight and split flags) are one
// item whose count is the sum; another kind is an item of its own.
TEST(CompositionsCoursPrevisionnel, EqualCompositionsSumTheirCounts) {
  // Counts 2 and 3 join into one item of 5. The next three differ from it in one respect each, the
  // fortnight flag, the split flag and then the duration, which gives four items in all and leaves
  // the first at 5.
  TypeCoursPrevisionnel cours;
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(cours, Composition(2, 1)));
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(cours, Composition(3, 1)));
  ASSERT_EQ(cours.ListeCompositions.FItems.size(), 1u);
  EXPECT_EQ(cours.ListeCompositions.FItems[0].NombreCours, 5u);
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(cours, Composition(1, 1, true)));
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(cours, Composition(1, 1, false, true)));
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(cours, Composition(1, 2)));
  EXPECT_EQ(cours.ListeCompositions.FItems.size(), 4u);
  EXPECT_EQ(cours.ListeCompositions.FItems[0].NombreCours, 5u);
}

// The refusal is told by the return value, with no exception, and leaves the list untouched.
TEST(CompositionsCoursPrevisionnel, NoCourseOrNoDurationIsRefused) {
  TypeCoursPrevisionnel cours;
  EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(cours, Composition(0, 1)));
  EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(cours, Composition(2, 0)));
  EXPECT_TRUE(cours.ListeCompositions.FItems.empty());
}

TEST(CompositionsCoursPrevisionnel, AMergeStartsAfreshAndTakesTheListsInOrder) {
  TypeCoursPrevisionnel cours;
  // Present before the merge, and must be gone after it.
  TXiCoursPrevisionnel::AjouterComposition(cours, Composition(9, 3));
  TypeListeCompositionCoursPrev premiere, deuxieme, troisieme;
  premiere.FItems = {Composition(1, 2)};
  deuxieme.FItems = {Composition(2, 1), Composition(0, 1)};
  troisieme.FItems = {Composition(4, 2)};
  // Traced: 1 x 2 h opens the first item, 2 x 1 h the second, the entry with count 0 is dropped,
  // and 4 x 2 h joins the first, making 5. Items keep the order in which their kind first
  // appeared.
  TXiCoursPrevisionnel::FusionnerCompositions(cours, premiere, deuxieme, troisieme);
  ASSERT_EQ(cours.ListeCompositions.FItems.size(), 2u);
  EXPECT_EQ(cours.ListeCompositions.FItems[0].NombreCours, 5u);
  EXPECT_EQ(cours.ListeCompositions.FItems[0].DureeCours.FValeur, TypeDuree::Heures(2).FValeur);
  EXPECT_EQ(cours.ListeCompositions.FItems[1].NombreCours, 2u);
}

}  // namespace
}  // namespace calvane
