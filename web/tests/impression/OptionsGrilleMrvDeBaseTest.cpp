/*
 * Checks which half-board settings reach the grid rendering when timetable options are initialised
 * from a school base. The grid parameters are changed in the base, then read back through freshly
 * initialised options.
 */
#include <gtest/gtest.h>

#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "web/impression/OptionsGrilleMrvDeBase.h"

namespace calvane {
namespace {

class OptionsGrilleMrvDeBaseTest : public testing::Test, public essai::TBaseXiMrvEssai {};

// The half-board lines come from the grid only when the day is cut by a lunch break.
TEST_F(OptionsGrilleMrvDeBaseTest, HalfBoardPlacesComeFromTheGridOnlyWhenTheDayIsNotContinuous) {
  auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
  grille.SetDebutDemiPension(8);
  grille.SetFinDemiPension(10);
  struct Cas {
    bool Continue, Activee;
    int32_t Debut, Fin;
    TColor Couleur;
  };
  // A default rendering supplies the expected values for a continuous day, so the test holds
  // whatever those defaults are.
  const TRenduGrille parent;
  // On a cut day places 8 and 10 are copied whether half-board is active or not; only the line
  // colour changes, lime when active and fuchsia otherwise.
  for (const Cas& cas : {Cas{true, true, parent.FPlaceDemiPensionDebut, parent.FPlaceDemiPensionFin,
                             parent.FPenColorDemiPension},
                         Cas{false, true, 8, 10, clLime}, Cas{false, false, 8, 10, clFuchsia}}) {
    grille.SetJourneeContinue(cas.Continue);
    grille.SetActivationDemiPension(cas.Activee);
    // New options for each case, so values from the previous one can't linger.
    TOptionsImprimableEmploiMrv options;
    InitialiserOptionsGrilleMrvDeBase(options, *FBase);
    EXPECT_EQ(options.FRenduGrille->FPlaceDemiPensionDebut, cas.Debut) << cas.Continue;
    EXPECT_EQ(options.FRenduGrille->FPlaceDemiPensionFin, cas.Fin) << cas.Continue;
    EXPECT_EQ(options.FRenduGrille->FPenColorDemiPension, cas.Couleur) << cas.Continue;
  }
}

}  // namespace
}  // namespace calvane
