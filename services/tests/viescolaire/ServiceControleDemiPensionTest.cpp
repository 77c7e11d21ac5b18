// The canteen's daily control told of a pupil's change of meal states: one meal more to prepare
// for a pupil no longer planned absent (unless the meal is locked), one more served for a pupil
// no longer effectively absent, never below 0, and nothing on a day without counts.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using Etats = TypeSetEtatAbsenceRepas;

struct TCasControle {
  const char* Cas;
  bool Verrouille;
  uint32_t Inscrits;
  uint32_t APreparer;
  uint32_t Servis;
  Etats Avant;
  Etats Apres;
  uint32_t APreparerAttendu;
  uint32_t ServisAttendu;
};

// Removing a state adds one meal and adding it takes one away: the planned state moves the count
// to prepare, the effective one the count served. With both removed, 20 and 5 become 21 and 6;
// locked, 20 stays and 5 becomes 6. A day counts as unused when registered and to prepare are both
// 0, and then even 7 meals served do not move.
const TCasControle kCasControle[] = {
    {"planned absence removed", false, 30, 20, 5, {EAR_Prevue}, {}, 21, 5},
    {"planned absence added", false, 30, 20, 5, {}, {EAR_Prevue}, 19, 5},
    {"effective absence removed", false, 30, 20, 5, {EAR_Effective}, {}, 20, 6},
    {"effective absence added", false, 30, 20, 5, {}, {EAR_Effective}, 20, 4},
    {"both removed", false, 30, 20, 5, {EAR_Prevue, EAR_Effective}, {}, 21, 6},
    {"locked: only the count served", true, 30, 20, 5, {EAR_Prevue, EAR_Effective}, {}, 20, 6},
    {"locked, planned added", true, 30, 20, 5, {}, {EAR_Prevue}, 20, 5},
    {"never below 0", false, 30, 0, 0, {}, {EAR_Prevue, EAR_Effective}, 0, 0},
    {"registered only is enough", false, 30, 0, 0, {EAR_Prevue}, {}, 1, 0},
    {"to prepare only is enough", false, 0, 4, 0, {EAR_Effective}, {}, 4, 1},
    {"both counts 0: nothing", false, 0, 0, 7, {EAR_Effective}, {}, 0, 7},
    {"same states: nothing", false, 30, 20, 5, {EAR_Prevue}, {EAR_Prevue}, 20, 5},
};

class ServiceControleDemiPension : public testing::Test {
 protected:
  using Ecole = essai::TEcoleVieScolaireEssai;
  TXiControleDemiPension& Controles() { return FEcole.FEssai.Table<TXiControleDemiPension>(); }

  essai::TEcoleVieScolaireEssai FEcole;
  TDateTime FJeudi = Ecole::Jour(6, essai::Jeudi);
};

TEST_F(ServiceControleDemiPension, AChangeOfMealStatesAdjustsTheDaysCounts) {
  for (const TCasControle& cas : kCasControle) {
    // A failed EXPECT does not stop the loop, so the trace is what tells which case it came from.
    SCOPED_TRACE(cas.Cas);
    uint32_t numero = 0;
    FEcole.FControles->Creer(FJeudi, FJeudi + 0.5, cas.Verrouille, RepasMidi, cas.Inscrits,
                             cas.APreparer, 0, cas.Servis, 0, numero);
    // The date carries a time of noon, 0.5 of a day, and must still find the row created for
    // FJeudi.
    FEcole.FControles->GererSurModificationGenreAbsenceRepasALaDate(RepasMidi, FJeudi + 0.5,
                                                                    cas.Avant, cas.Apres);
    const TypeControleDemiPension& controle = Controles().Donnees(numero);
    EXPECT_EQ(controle.NombreRepasAPreparer[RepasMidi], cas.APreparerAttendu);
    EXPECT_EQ(controle.NombreRepasServis[RepasMidi], cas.ServisAttendu);
    // The other meal of the day is not touched.
    EXPECT_EQ(controle.NombreRepasAPreparer[RepasSoir], 0u);
    EXPECT_EQ(controle.NombreRepasServis[RepasSoir], 0u);
    // Each case needs to be alone on its day: the next one creates a row for the same Thursday.
    FEcole.FControles->Supprimer(numero);
  }
}

TEST_F(ServiceControleDemiPension, ADayWithoutControlRowStaysWithout) {
  uint32_t mercredi = 0;
  // The neighbouring row is unlocked and has counts, so it would go to 21 if the search fell on it
  // instead of the exact day.
  FEcole.FControles->Creer(Ecole::Jour(6, essai::Mercredi), 0, false, RepasMidi, 30, 20, 0, 5, 0,
                           mercredi);
  FEcole.FControles->GererSurModificationGenreAbsenceRepasALaDate(RepasMidi, FJeudi, {EAR_Prevue},
                                                                  {});
  EXPECT_EQ(Controles().ControleDuJour(FJeudi), 0u);
  EXPECT_EQ(Controles().Donnees(mercredi).NombreRepasAPreparer[RepasMidi], 20u);
}

TEST_F(ServiceControleDemiPension, SettersWriteTheirMealAndRefuseAMissingRowOrMeal) {
  uint32_t numero = 0;
  FEcole.FControles->Creer(FJeudi, 0, false, RepasSoir, 30, 20, 2, 10, 1, numero);
  // Locks dinner and sets its time, 0.75 being 18:00, with three of its counts. The two Sup counts
  // are not passed and must keep the 2 and 1 given at creation.
  FEcole.FControles->ModifierVerrouillageDemiPension(numero, true, RepasSoir, 0.75, 31, 21, 11);
  // Writes lunch on the same row; the dinner values are checked after it, so they also show that
  // it left them alone.
  FEcole.FControles->Modifier(numero, RepasMidi, 40, 3, 37, 36, 2);
  const TypeControleDemiPension& controle = Controles().Donnees(numero);
  EXPECT_TRUE(controle.Verrouille[RepasSoir]);
  EXPECT_FALSE(controle.Verrouille[RepasMidi]);
  EXPECT_EQ(controle.Heure, 0.75);
  EXPECT_EQ(controle.NombreInscrits[RepasSoir], 31u);
  EXPECT_EQ(controle.NombreRepasAPreparer[RepasSoir], 21u);
  EXPECT_EQ(controle.NombreRepasAPreparerSup[RepasSoir], 2u);
  EXPECT_EQ(controle.NombreRepasServis[RepasSoir], 11u);
  EXPECT_EQ(controle.NombreRepasServisSup[RepasSoir], 1u);
  EXPECT_EQ(controle.NombreAbsentsPrevus[RepasMidi], 3u);
  EXPECT_EQ(controle.NombreRepasServisSup[RepasMidi], 2u);
  // numero is the only row here, so numero + 1 does not exist.
  EXPECT_THROW(FEcole.FControles->ModifierNombreRepasServisDemiPension(numero + 1, 3, RepasMidi),
               EExceptionArticleInexistant);
  // The row exists this time: it is the meal that is refused, as RepasSoir is the last index.
  EXPECT_THROW(FEcole.FControles->ModifierNombreRepasServisDemiPension(numero, 3, RepasSoir + 1),
               EArgumentInvalide);
  EXPECT_THROW(FEcole.FControles->Supprimer(0), EExceptionArticleInexistant);
  FEcole.FControles->Supprimer(numero);
  EXPECT_FALSE(Controles().ArticleExiste(numero));
}

}  // namespace
}  // namespace calvane
