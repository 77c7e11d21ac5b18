/*
 * Exercises the walks that lead from a class, a pupil or a service to its related rows, and the
 * assessment counts, on the small school set up by the base fixture. A walk starts from a table's
 * current row or from a number it is given, moves current rows as it goes and calls an action at
 * each stop, which ends the walk by returning true. The tests compare the rows visited, the walk's
 * result and the current rows left behind. The last two need no tables: they check a counter and a
 * display mask.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class IterateursBaseTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  template <class X>
  uint32_t Courant() {
    return Table<X>().Courant().NumeroArticleCourant();
  }
  // Records the current row of X at each call; stops at the call AArret (0: never).
  template <class X>
  TypeActionBaseCourante Noter(Numeros& AVus, size_t AArret = 0) {
    // The stop is decided by the size of AVus, not by a counter in the lambda: with AArret 2 the
    // first call returns false and the second true. A list that already holds rows therefore stops
    // sooner, and the list must outlive the action, which keeps a reference to it.
    return [this, &AVus, AArret](TBaseXi&, void*) {
      AVus.push_back(Courant<X>());
      return AArret != 0 && AVus.size() == AArret;
    };
  }
};

// Both ends of the range, 1 December to 9 March, are included. PARTI left on 30 November, one day
// too early, and is skipped; DERNIERJOUR leaves on the first day and ARRIVE joins on the last, so
// both are walked. The calls take the end date before the start date.
TEST_F(IterateursBaseTest, APupilIsWalkedWhenHisMembershipMeetsTheRange) {
  const uint32_t parti = NouvelEleve("PARTI");
  const uint32_t dernierJour = NouvelEleve("DERNIERJOUR");
  const uint32_t arrive = NouvelEleve("ARRIVE");
  MembreEntre(parti, TypeGenreRessource::Classe, F3A, EncoderDate(2025, 9, 1),
              EncoderDate(2025, 11, 30));
  MembreEntre(dernierJour, TypeGenreRessource::Classe, F3A, EncoderDate(2025, 9, 1),
              EncoderDate(2025, 12, 1));
  MembreEntre(arrive, TypeGenreRessource::Classe, F3A, EncoderDate(2026, 3, 9),
              EncoderDate(2026, 7, 3));
  // The walk is given no class number: it takes the class from this current row.
  Table<TXiClasse>().Courant().Acceder(F3A);
  const TDateTime depuis = EncoderDate(2025, 12, 1), jusqua = EncoderDate(2026, 3, 9);
  for (const bool direct : {true, false}) {
    Numeros vus;
    EXPECT_FALSE(
        PourChaqueEleveDeClasse(*FBase, Noter<TXiEleve>(vus), nullptr, direct, jusqua, depuis));
    // The visiting order is not part of the check, so the numbers are sorted; the expected list is
    // in ascending, that is creation, order.
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, (Numeros{FEleve3A, dernierJour, arrive})) << direct;
  }
  Numeros classes;
  PourChaqueClasseDeLEleve(*FBase, parti, Noter<TXiClasse>(classes), nullptr, false, jusqua,
                           depuis);
  EXPECT_TRUE(classes.empty());
  // The list is not cleared after the walk for PARTI, so a class wrongly found there would show
  // here as well.
  PourChaqueClasseDeLEleve(*FBase, dernierJour, Noter<TXiClasse>(classes), nullptr, false, jusqua,
                           depuis);
  EXPECT_EQ(classes, Numeros{F3A});
}

// 3A has three pupils here, so a walk stopped at the second leaves one unvisited. The class, pupil
// and membership rows are placed beforehand on known values, and each must be back after the early
// stop, in both directions.
TEST_F(IterateursBaseTest, AWalkStoppedAtTheSecondPupilPutsEveryRowBack) {
  const uint32_t second = NouvelEleve("SECOND");
  const uint32_t troisieme = NouvelEleve("TROISIEME");
  Membre(second, TypeGenreRessource::Classe, F3A);
  Membre(troisieme, TypeGenreRessource::Classe, F3A);
  Table<TXiClasse>().Courant().Acceder(F3A);
  Table<TXiEleve>().Courant().Acceder(FEleve3B);
  Table<TXiRelationRessourceEleve>().Courant().Acceder(1);
  for (const bool direct : {true, false}) {
    Numeros vus;
    EXPECT_TRUE(PourChaqueEleveDeClasse(
        *FBase,
        [&](TBaseXi& ABase, void* ADonnees) {
          // A walk inside the walk moves the class row too.
          Table<TXiClasse>().Courant().Acceder(F3B);
          // A new action is built at each call, yet the stop at 2 still works because the count
          // lives in vus.
          return Noter<TXiEleve>(vus, 2)(ABase, ADonnees);
        },
        nullptr, direct, EncoderDate(2026, 7, 3), EncoderDate(2025, 9, 1)));
    EXPECT_EQ(vus.size(), 2u) << direct;
    EXPECT_EQ(Courant<TXiClasse>(), F3A);
    EXPECT_EQ(Courant<TXiEleve>(), FEleve3B);
    EXPECT_EQ(Courant<TXiRelationRessourceEleve>(), 1u);
  }
}

TEST_F(IterateursBaseTest, ServicesOfAClassWithOrWithoutTheirGroups) {
  Numeros vus;
  PourChaqueServiceDeClasse(*FBase, F3A, Noter<TXiService>(vus), nullptr, false);
  std::sort(vus.begin(), vus.end());
  EXPECT_EQ(vus, (Numeros{FServiceT, FServiceA, FServiceB}));
  vus.clear();
  PourChaqueServiceDeClasse(*FBase, F3A, Noter<TXiService>(vus), nullptr, true);
  // Including the groups adds two services to the three found above; only the number is checked.
  EXPECT_EQ(vus.size(), 5u);
  EXPECT_EQ(ListerSousServices(*FBase, FServiceT), (Numeros{FServiceA, FServiceB}));
  Table<TXiService>().Courant().Acceder(FServiceGroupe);
  vus.clear();
  // Starts from the current service, the group's, and yields its two shares in this order without
  // the group service itself.
  PourChaqueServiceFrere(*FBase, Noter<TXiService>(vus), nullptr);
  EXPECT_EQ(vus, (Numeros{FPart3A, FPart3B}));
  EXPECT_EQ(Courant<TXiService>(), FServiceGroupe);
}

// The shared assessment hangs on the subject and on its sub-subject, so following both links would
// meet it twice. The walk from the subject must give it once, add the sub-subject's own assessment
// and leave out the one of the other term, hence 2 and not 3 or 4.
TEST_F(IterateursBaseTest, AnAssessmentOfAServiceAndItsSubServiceIsVisitedOnce) {
  Contexte(NotationParDefaut, T(0));
  const uint32_t partage = Devoir(FServiceT, {.Principale = T(0)});
  Lien(partage, FServiceA, T(0), 0);
  const uint32_t algebre = Devoir(FServiceA, {.Principale = T(0)});
  Devoir(FServiceT, {.Principale = T(1)});  // another term
  Table<TXiService>().Courant().Acceder(FServiceT);
  Numeros vus;
  EXPECT_FALSE(PourChaqueDevoirDuService(*FBase, Noter<TXiDevoir>(vus), nullptr, nullptr, false));
  std::sort(vus.begin(), vus.end());
  EXPECT_EQ(vus, (Numeros{partage, algebre}));
  EXPECT_EQ(Courant<TXiService>(), FServiceT);
  EXPECT_EQ(NombreDevoirsService(*FBase, FServiceT, nullptr), 2);
  EXPECT_EQ(PremierDevoirService(*FBase, FServiceT, nullptr), partage);
  TypeEnsembleCardinal coA;
  coA.Add(FCoA);
  EXPECT_EQ(NombreDevoirsService(*FBase, FServiceT, &coA), 2);
  EXPECT_EQ(DevoirDuServiceDeLaRelation(*FBase, partage, FServiceA), 2u);
  // 0 is the answer for a service the assessment has no link to.
  EXPECT_EQ(DevoirDuServiceDeLaRelation(*FBase, partage, FServiceB), 0u);
}

// Any record of assessments already visited must not survive a walk that ends by an exception, or
// the next walk would skip them. The rows of the service and the assessment must also come back
// while the exception unwinds.
TEST_F(IterateursBaseTest, AWalkLeftByAnExceptionDoesNotHideAssessmentsFromTheNext) {
  Contexte(NotationParDefaut, T(0));
  const uint32_t premier = Devoir(FServiceT, {.Principale = T(0)});
  const uint32_t second = Devoir(FServiceT, {.Principale = T(0)});
  auto& services = Table<TXiService>();
  services.Courant().Acceder(FServiceT);
  Table<TXiDevoir>().Courant().Acceder(second);
  EXPECT_THROW(PourChaqueDevoirDuService(
                   *FBase,
                   [&](TBaseXi& ABase, void*) -> bool {
                     // Nested, as the counts are from a pupil's walk.
                     PourChaqueDevoirDuService(
                         ABase, [](TBaseXi&, void*) { return false; }, nullptr, nullptr, false);
                     // Thrown at the first assessment, after the nested walk has run to its end,
                     // so the outer walk is the one cut short.
                     throw std::runtime_error("interrompu");
                   },
                   nullptr, nullptr, false),
               std::runtime_error);
  EXPECT_EQ(Courant<TXiService>(), FServiceT);
  EXPECT_EQ(Courant<TXiDevoir>(), second);
  Numeros vus;
  PourChaqueDevoirDuService(*FBase, Noter<TXiDevoir>(vus), nullptr, nullptr, false);
  EXPECT_EQ(vus, (Numeros{premier, second}));
}

TEST_F(IterateursBaseTest, APupilsCountsAreOfTheAssessmentsOfHisClass) {
  Contexte(NotationParDefaut, T(0));
  const TypeNote notes[] = {N(12), KNoteAbsent, KNoteDispense, KNoteAbsent, KNoteNonRendu};
  // Each grade gets an assessment of its own, so five grades make five assessments.
  for (const TypeNote note : notes) Note(Devoir(FServiceT, {.Principale = T(0)}), FEleve3A, note);
  Devoir(FServiceT, {.Principale = T(0)});  // no grade
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  EXPECT_EQ(NombreDevoirsNotesEleve(*FBase, FServiceT, nullptr), 5);
  EXPECT_EQ(NombreDevoirsNoteNumeriqueEleve(*FBase, FServiceT, nullptr), 1);
  EXPECT_EQ(NombreDevoirsAbsentEleve(*FBase, FServiceT, nullptr), 2);
  EXPECT_EQ(NombreDevoirsDispenseEleve(*FBase, FServiceT, nullptr), 1);
  // The assessment without a grade is not counted here, nor among the 5 graded ones, which are 1
  // number, 2 absences, 1 exemption and 1 work not handed in.
  EXPECT_EQ(NombreDevoirsNonNoteEleve(*FBase, FServiceT, nullptr), 0);
  EXPECT_EQ(NombreDevoirsInapteEleve(*FBase, FServiceT, nullptr), 0);
  EXPECT_EQ(NombreDevoirsNonRenduEleve(*FBase, FServiceT, nullptr), 1);
  EXPECT_EQ(DevoirsEleve(*FBase, FServiceT, nullptr).Devoirs, 6) << "the one without grade too";
  EXPECT_EQ(NombreDevoirsService(*FBase, FServiceT, nullptr), 6);
  Table<TXiEleve>().Courant().Acceder(FEleve3B);
  EXPECT_EQ(NombreDevoirsNotesEleve(*FBase, FServiceT, nullptr), 0);
  EXPECT_EQ(DevoirsEleve(*FBase, FServiceT, nullptr).Devoirs, 6) << "whoever the pupil";
}

// Two calls bring the counter from 0 to its limit of 2; the call that reaches the limit is the one
// that returns false.
TEST(CompteurSuivant, CountsUpToItsLimit) {
  TypeEtatCompteur etat{0, 2};
  EXPECT_TRUE(CompteurSuivant(etat));
  EXPECT_FALSE(CompteurSuivant(etat));
  EXPECT_EQ(etat.Compteur, 2);
}

TEST(CodeMasqueAffichage, EachFlagClearsItsBits) {
  // Flag 0x02 clears three bits at once (0x1FF less 0x01C is 0x1E3), the other single flags one
  // each. Together the seven flags clear all nine bits, which gives 0 for 0x7F.
  const struct {
    uint8_t Drapeaux;
    uint16_t Masque;
  } cas[] = {{0x00, 0x1FF}, {0x01, 0x1FE}, {0x02, 0x1E3}, {0x04, 0x1FD}, {0x08, 0x1DF},
             {0x10, 0x1BF}, {0x20, 0x17F}, {0x40, 0x0FF}, {0x7F, 0x000}};
  // The cast prints the flags as a number; a uint8_t would be streamed as a character.
  for (const auto& c : cas) EXPECT_EQ(CodeMasqueAffichage(c.Drapeaux), c.Masque) << int(c.Drapeaux);
}

}  // namespace
}  // namespace calvane
