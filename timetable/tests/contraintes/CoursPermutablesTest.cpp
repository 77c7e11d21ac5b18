/*
 * Checks a table of courses open to a swap: rows are added one per target course, then a query by
 * course number tells whether the swap is possible and fills the diagnostics of the source and
 * target sides.
 */
#include <gtest/gtest.h>

#include "schooldata/base/BaseXiMrv.h"
#include "timetable/contraintes/UtilitairesMrv_PermutationCours.h"

namespace calvane {
namespace {

TypeDiagnostics Diags(std::initializer_list<TypeDiagnostic> ADiagnostics) {
  TypeDiagnostics diagnostics;
  for (TypeDiagnostic diagnostic : ADiagnostics) diagnostics.Inclure(diagnostic);
  return diagnostics;
}

class CoursPermutables : public ::testing::Test {
 protected:
  // Declared before FPermutables, which is built from *FBase and, members being destroyed in
  // reverse order, is also destroyed before it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TCoursPermutables FPermutables{*FBase};
};

TEST_F(CoursPermutables, AvantDEtreRempliAucunCoursNEstPermutableEtLesDiagnosticsSontVides) {
  // Both sets start non-empty so that finding them empty proves the query clears them even when it
  // finds no row.
  TypeDiagnostics source = Diags({DiagOccupe});
  TypeDiagnostics cible = Diags({DiagOccupe});
  EXPECT_FALSE(FPermutables.EstCoursNumeroPermutable(3, source, cible));
  EXPECT_TRUE(source.Vide());
  EXPECT_TRUE(cible.Vide());
}

TEST_F(CoursPermutables, UnCoursSuperposeNEstPasPermutableMaisDonneSesDiagnostics) {
  // In each row the first value is the course number, the fifth the target's diagnostics, the
  // sixth the source's, and the seventh the superposition flag that alone makes course 7 refused.
  FPermutables.AjouterCoursPermutable({7, 0, 1, SemaineA, Diags({DiagOccupe}), {}, true, {}, {}});
  FPermutables.AjouterCoursPermutable({8, 2, 3, SemaineAB, {}, Diags({DiagOccupe}), false, {}, {}});
  TypeDiagnostics source;
  TypeDiagnostics cible;
  EXPECT_FALSE(FPermutables.EstCoursNumeroPermutable(7, source, cible));
  EXPECT_TRUE(cible.Contient(DiagOccupe));
  EXPECT_TRUE(source.Vide());
  EXPECT_TRUE(FPermutables.EstCoursNumeroPermutable(8, source, cible));
  EXPECT_TRUE(source.Contient(DiagOccupe));
  EXPECT_TRUE(cible.Vide());
  // A course without a row, then a closed table.
  EXPECT_FALSE(FPermutables.EstCoursNumeroPermutable(9));
  FPermutables.FermerCoursPermutables();
  EXPECT_FALSE(FPermutables.EstCoursNumeroPermutable(8));
}

TEST_F(CoursPermutables, UnSecondRangPourLaMemeCibleEstRefuseEtLePremierReste) {
  EXPECT_TRUE(FPermutables.AjouterCoursPermutable(
      {5, 0, 1, SemaineA, Diags({DiagOccupe}), {}, false, {}, {}}));
  // Had this row replaced the first, the query below would answer false, because of its
  // superposition flag, and leave cible empty.
  EXPECT_FALSE(FPermutables.AjouterCoursPermutable({5, 4, 5, SemaineB, {}, {}, true, {}, {}}));
  TypeDiagnostics source;
  TypeDiagnostics cible;
  EXPECT_TRUE(FPermutables.EstCoursNumeroPermutable(5, source, cible));
  EXPECT_TRUE(cible.Contient(DiagOccupe));
  EXPECT_TRUE(source.Vide());
}

}  // namespace
}  // namespace calvane
