// The grading context a grade request sets before it computes: the notation genre of the group,
// the class or the period, and the per-genre period choices set again on every call.

#include <gtest/gtest.h>

#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {
namespace {

using G = TUtilitaireHttpGlobalesCalvane;

// The tests share one pattern: prepare the context through G, then read the result back from the
// shared instance.
class UtilitaireHttpGlobalesCalvaneTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Switches the stored group to annual notation and returns its number, so it can stand directly
  // as an argument: the row is changed before the call starts.
  uint32_t GroupeAnnuel() {
    TypeGroupe groupe = Table<TXiGroupe>().Donnees(FGroupe);
    groupe.GenreNotation = Annuelle;
    Table<TXiGroupe>().Modifier(FGroupe, groupe);
    return FGroupe;
  }
  // One instance serves all calls, so values left by an earlier call are still there for the next
  // one.
  TContexteNotation& Contexte() { return TContexteNotation::Instance(); }
};

TEST_F(UtilitaireHttpGlobalesCalvaneTest, TheClassGivesTheGenreAndThePeriodItsChoice) {
  G::PreparerContexteNotation(*FBase, FAutre, T(kIndiceSemestre2), 0, F3B, ParPeriode);
  EXPECT_EQ(Contexte().NumeroProfesseurCourant, FAutre);
  EXPECT_EQ(Contexte().NumeroPeriodeNotationCourante, T(kIndiceSemestre2));
  EXPECT_EQ(Contexte().ChoixNotationCourant, ParPeriode);
  EXPECT_EQ(Contexte().PeriodeNotationCalcul.NumeroPeriodeNotation, T(kIndiceSemestre2));
  EXPECT_EQ(Contexte().GenreNotationCourant, Semestrielle);
  EXPECT_EQ(Contexte().ChoixParNotationParGenre, (TypeChoixParNotationParGenre{0, 2, 3, 1, 0}));
}

TEST_F(UtilitaireHttpGlobalesCalvaneTest, TheGroupComesBeforeTheClass) {
  G::PreparerContexteNotation(*FBase, 0, T(kIndiceTrimestre1 + 1), GroupeAnnuel(), F3B, ParPeriode);
  EXPECT_EQ(Contexte().GenreNotationCourant, Annuelle);
  // Compared with the semester case above, the 3 has moved from slot 2 to slot 3: the choice
  // passed in lands in the slot of the current genre, and slot 2 is back at 2.
  EXPECT_EQ(Contexte().ChoixParNotationParGenre, (TypeChoixParNotationParGenre{0, 2, 2, 3, 0}));
}

TEST_F(UtilitaireHttpGlobalesCalvaneTest,
       WithoutGroupClassOrPeriodTheGenreStaysAndTheChoicesReset) {
  G::PreparerContexteNotation(*FBase, FAutre, T(kIndiceSemestre2), 0, F3B, ParPeriode);
  // No expected slot holds 4, so any value the next call failed to set again would show.
  Contexte().ChoixParNotationParGenre = {4, 4, 4, 4, 4};
  G::PreparerContexteNotation(*FBase, 0, 0, 0, 0, TousLesDevoirs);
  EXPECT_EQ(Contexte().NumeroProfesseurCourant, 0u);
  EXPECT_EQ(Contexte().GenreNotationCourant, Semestrielle);
  // The genre is still the semester one, so slot 2 takes the new choice, 0, where ParPeriode had
  // put 3.
  EXPECT_EQ(Contexte().ChoixParNotationParGenre, (TypeChoixParNotationParGenre{0, 2, 0, 1, 0}));
}

}  // namespace
}  // namespace calvane
