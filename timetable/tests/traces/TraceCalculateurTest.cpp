/*
 * Checks the tracer, the scoped transaction trace and the profiler by comparing what they write
 * with exact texts. The fixture creates the process-wide tracer, sends its two outputs into
 * vectors and turns the switch on; a test then sets categories or conditions, sends lines through
 * the trace point and reads the vectors. The profiler tests pass in a clock function that reads a
 * global, which they set before a profile is built and again before it stops, so the durations are
 * exact.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "timetable/traces/ProfilCalcul.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/traces/TracesCalculateurProcessus.h"

namespace calvane {
namespace {

// The process-wide tracer with its lines and critical texts recorded, the
// switch as each test sets it.
class TracesCalculateur : public ::testing::Test {
 protected:
  void SetUp() override {
    // The instance must exist before Traceur() dereferences it. Both sinks capture this, so the
    // tracer must not outlive the fixture.
    TTracesCalculateur::Creer();
    Traceur().Sortie = [this](std::string_view ALigne) { Lignes.emplace_back(ALigne); };
    Traceur().SortieCritique = [this](const std::string& ATexte, const std::string& ATitre) {
      Critiques.push_back(ATitre + "|" + ATexte);
    };
    OptionsLibrairies().trace.actif = true;
  }
  void TearDown() override {
    // The switch is a global option: left on, it would carry over into tests that do not use this
    // fixture.
    OptionsLibrairies().trace.actif = false;
    TTracesCalculateur::Liberer();
  }
  static TTracesCalculateur& Traceur() { return *TTracesCalculateur::Instance(); }
  // What an engine's trace point does.
  void PointDeTrace(TypeTraceCalculateur ATrace, const std::string& ATexte) {
    // Tracer receives the text without its category, so the filtering rests on asking TraceActive
    // first.
    if (TraceActive(ATrace)) Tracer(ATexte);
  }

  std::vector<std::string> Lignes;
  std::vector<std::string> Critiques;
};

TEST_F(TracesCalculateur, WritesNothingWithTheSwitchOffWhateverTheCategories) {
  // All category bits are set, so the silence that follows can come from the switch alone.
  Traceur().TracesActives = ~TypeTracesCalculateur{0};
  OptionsLibrairies().trace.actif = false;
  for (size_t trace = 0; trace < kNombreTracesCalculateur; ++trace)
    PointDeTrace(static_cast<TypeTraceCalculateur>(trace), "ligne");
  TracerCritique("critique", "titre");
  EXPECT_TRUE(Lignes.empty());
  EXPECT_TRUE(Critiques.empty());
  // Turning the switch back on shows that the sink does record; without it the empty lists would
  // prove little.
  OptionsLibrairies().trace.actif = true;
  PointDeTrace(tcResoluteur, "ligne");
  EXPECT_EQ(Lignes, std::vector<std::string>{"ligne"});
}

TEST_F(TracesCalculateur, TracesOnlyActiveCategoriesOutsideInhibitions) {
  Traceur().TracesActives = Trace(tcPlacementAuto);
  PointDeTrace(tcResoluteur, "autre");
  PointDeTrace(tcPlacementAuto, "active");
  Traceur().Inhibition = true;
  PointDeTrace(tcPlacementAuto, "inhibée");
  EXPECT_EQ(Lignes, std::vector<std::string>{"active"});
}

struct CasDecoupage {
  const char* Nom;
  std::string Texte;
  // Expected piece lengths without the 3-character mark: 600 characters with no space give 252,
  // 252 and 96, recorded as lines of 255, 255 and 96.
  std::vector<size_t> Longueurs;
};

class DecoupageTrace : public TracesCalculateur,
                       public ::testing::WithParamInterface<CasDecoupage> {};

TEST_P(DecoupageTrace, CutsLongTextsIntoMarkedPieces) {
  Tracer(GetParam().Texte);
  ASSERT_EQ(Lignes.size(), GetParam().Longueurs.size());
  std::string recolle;
  for (size_t i = 0; i < Lignes.size(); ++i) {
    const bool dernier = i + 1 == Lignes.size();
    EXPECT_EQ(Lignes[i].size(), GetParam().Longueurs[i] + (dernier ? 0 : 3)) << i;
    if (!dernier) {
      // Stops the test on a shorter line, because size() - 3 is unsigned and would wrap to a huge
      // position.
      ASSERT_GE(Lignes[i].size(), 3u);
      EXPECT_EQ(Lignes[i].substr(Lignes[i].size() - 3), "[+]") << i;
      recolle += Lignes[i].substr(0, Lignes[i].size() - 3);
    } else {
      recolle += Lignes[i];
    }
  }
  EXPECT_EQ(recolle, GetParam().Texte);
}

std::string Mots() {
  // Words of 9 letters and a space: the last space within 252 characters is at 249.
  std::string texte;
  // 30 words make 300 characters; a cut just after the space at index 249 leaves pieces of 250 and
  // 50, and the space stays in the first.
  for (int i = 0; i < 30; ++i) texte += "abcdefghi ";
  return texte;
}

INSTANTIATE_TEST_SUITE_P(
    Textes, DecoupageTrace,
    ::testing::Values(CasDecoupage{"SansEspace", std::string(600, 'x'), {252, 252, 96}},
                      CasDecoupage{"Court", "court", {5}},
                      CasDecoupage{"Juste252", std::string(252, 'y'), {252}},
                      CasDecoupage{"AuDernierEspace", Mots(), {250, 50}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(TracesCalculateur, ACriticalTextIsJournaledAndTracedWithoutWaiting) {
  TracerCritique("texte", "titre");
  EXPECT_EQ(Critiques, std::vector<std::string>{"titre|texte"});
  EXPECT_EQ(Lignes, std::vector<std::string>{"texte"});
  EXPECT_TRUE(Traceur().AvecMessageTraceCritique);
  // With this flag off the critical sink is skipped, so its count stays at 1, yet the text still
  // reaches the ordinary lines.
  Traceur().AvecMessageTraceCritique = false;
  TracerCritique("encore", "titre");
  EXPECT_EQ(Critiques.size(), 1u);
  EXPECT_EQ(Lignes.back(), "encore");
}

TEST_F(TracesCalculateur, AConditionOnACourseKeepsOnlyLinesPushedUnderIt) {
  Traceur().TracesActives = Trace(tcEvaluationAppel) | Trace(tcResoluteur);
  // The condition looks at the course pushed last: nothing pushed or 7 on top drops the line, 12
  // on top keeps it. Pushing a place leaves the course stack as it was, and popping 12 uncovers 7
  // again. The other category has no condition, so its line passes.
  Traceur().AjouterCondition(tcEvaluationAppel, ctcTestCours, 12);
  PointDeTrace(tcEvaluationAppel, "avant");
  Traceur().PushCoursEnTest(Trace(tcEvaluationAppel), 7);
  PointDeTrace(tcEvaluationAppel, "cours 7");
  Traceur().PushCoursEnTest(Trace(tcEvaluationAppel), 12);
  PointDeTrace(tcEvaluationAppel, "cours 12");
  Traceur().PushPlaceEnTest(Trace(tcEvaluationAppel), 3);
  PointDeTrace(tcEvaluationAppel, "cours 12 place 3");
  Traceur().PopPlaceEnTest(Trace(tcEvaluationAppel));
  Traceur().PopCoursEnTest(Trace(tcEvaluationAppel));
  PointDeTrace(tcEvaluationAppel, "retour au 7");
  PointDeTrace(tcResoluteur, "sans condition");
  EXPECT_EQ(Lignes, (std::vector<std::string>{"cours 12", "cours 12 place 3", "sans condition"}));
}

TEST_F(TracesCalculateur, AResourceUnderTestFillsItsKindAndZeroesTheOthers) {
  Traceur().TracesActives = Trace(tcPoserViolation);
  Traceur().PushRessourceEnTest(Trace(tcPoserViolation), Salle, 5);
  const TTraceCalculateur& trace = Traceur().Traces[tcPoserViolation];
  EXPECT_EQ(trace.FEnTest[ctcTestSalle], std::vector<uint32_t>{5});
  EXPECT_EQ(trace.FEnTest[ctcTestProfesseur], std::vector<uint32_t>{0});
  // The number 5 is under test as a room, while the class stack holds 0, so a condition on class 5
  // fails until 5 is pushed as a class.
  Traceur().AjouterCondition(tcPoserViolation, ctcTestClasse, 5);
  EXPECT_FALSE(TraceActive(tcPoserViolation));
  Traceur().PopRessourceEnTest(Trace(tcPoserViolation));
  Traceur().PushRessourceEnTest(Trace(tcPoserViolation), Classe, 5);
  EXPECT_TRUE(TraceActive(tcPoserViolation));
  // Only active categories keep what is under test.
  Traceur().PushCoursEnTest(Trace(tcResoluteur), 1);
  EXPECT_TRUE(Traceur().Traces[tcResoluteur].FEnTest[ctcTestCours].empty());
}

TEST_F(TracesCalculateur, ATracedTransactionTellsItsStartAndItsRollbackOrCommit) {
  char adresse[32];
  {
    TInfosRollbackTrace annulee;
    // The expected lines contain the object's address, so it is formatted with %p while the object
    // is still alive.
    std::snprintf(adresse, sizeof adresse, "%p", static_cast<const void*>(&annulee));
    // The block ends before the lines are compared, so the exact pair also proves that the
    // destructor adds no commit line after a rollback.
    annulee.Rollback(true);
  }
  EXPECT_EQ(Lignes, (std::vector<std::string>{std::string("<Début transaction> ") + adresse,
                                              std::string("<ROLLBACK simulation> ") + adresse}));
  Lignes.clear();
  { TInfosRollbackTrace gardee; }
  ASSERT_EQ(Lignes.size(), 2u);
  EXPECT_EQ(Lignes[1].rfind("<Commit transaction> ", 0), 0u);
  Lignes.clear();
  OptionsLibrairies().trace.actif = false;
  { TInfosRollbackTrace coupee; }
  EXPECT_TRUE(Lignes.empty());
}

TEST(TextesTrace, NamesPeriodsOptionsAndNumberLists) {
  EXPECT_EQ(TexteGenrePeriode(2), "AB");
  EXPECT_EQ(TexteGenrePeriode(4), "?");
  EXPECT_EQ(TexteGenreOption(9), "CoursImpair");
  EXPECT_EQ(TexteGenreOption(10), "BUG");
  EXPECT_EQ(TracerListeNumeros({}), "{}");
  EXPECT_EQ(TracerListeNumeros({3, 14}), "{3, 14}");
}

TEST(TracesCalculateurProcessus, MakesTheTracerAndTheDebugProfilesForItsLife) {
  {
    const TTracesCalculateurProcessus traces;
    ASSERT_NE(TTracesCalculateur::Instance(), nullptr);
    EXPECT_EQ(TTracesCalculateur::Instance()->TracesActives, 0u);
    ASSERT_NE(TProfilCalcul::ProfilsDebug()[20], nullptr);
    // A search with rfind limited to position 0 is a prefix test; the rest of the line depends on
    // real time and is left unchecked.
    EXPECT_EQ(TProfilCalcul::ProfilsDebug()[20]->TexteProfil("")[0].rfind("Profilage debug20 :", 0),
              0u);
  }
  EXPECT_EQ(TTracesCalculateur::Instance(), nullptr);
  EXPECT_EQ(TProfilCalcul::ProfilsDebug()[0], nullptr);
}

// Ticks that a test sets.
uint32_t gTicks = 0;
uint32_t TicksEssai() {
  return gTicks;
}

struct CasTicks {
  uint32_t Millisecondes;
  const char* Texte;
};

class StrTicks : public ::testing::TestWithParam<CasTicks> {};

TEST_P(StrTicks, WritesMinutesSecondsAndMilliseconds) {
  EXPECT_EQ(TProfilCalcul::StrTicks(GetParam().Millisecondes), GetParam().Texte);
}

// Seconds take two digits only after a minutes part, milliseconds three in each case: 61005 is
// 60000 + 1000 + 5, hence 1mn01s005, while 5004 gives 5s004. 59999 and 60000 sit on either side of
// the first minute.
INSTANTIATE_TEST_SUITE_P(Durees, StrTicks,
                         ::testing::Values(CasTicks{61005, "1mn01s005"}, CasTicks{5004, "5s004"},
                                           CasTicks{0, "0s000"}, CasTicks{59999, "59s999"},
                                           CasTicks{60000, "1mn00s000"}));

TEST(ProfilCalcul, AProfileStartedTwiceIsReportedCorrupt) {
  gTicks = 1000;
  // The true argument starts the profile at construction, so the Lancer below is a second start.
  // The total still runs from 1000 to 1250, and the text carries the corrupt mark.
  TProfilCalcul profil(true, "p", &TicksEssai);
  profil.Lancer();
  gTicks = 1250;
  profil.Stopper();
  EXPECT_EQ(profil.TexteProfil(""),
            std::vector<std::string>{"Profilage p : total 0s250 ! corrompu !"});
  TProfilCalcul sain(true, "q", &TicksEssai);
  gTicks = 1300;
  sain.Stopper();
  EXPECT_EQ(sain.TexteProfil(">"), std::vector<std::string>{">Profilage q : total 0s050 "});
}

TEST(ProfilCalcul, ATickWrappingPast2Pow32StillAddsTheElapsedTime) {
  gTicks = 0xFFFFFF00u;
  TProfilCalcul profil(true, "p", &TicksEssai);
  // Unsigned subtraction wraps with the counter: 0x100 - 0xFFFFFF00 is 0x200 modulo 2^32.
  gTicks = 0x100;
  profil.Stopper();
  EXPECT_EQ(profil.Cumul(), 0x200u);
}

TEST(ProfilCalcul, PassesGiveTheAverageAndTheLongest) {
  gTicks = 0;
  TProfilCalcul profil(false, "p", &TicksEssai);
  // Passes of 100 and 300 total 400. The text reports nb 3, one more than the passes closed here,
  // and the average follows that count: 400 / 3 gives 133.
  for (uint32_t duree : {100u, 300u}) {
    profil.Lancer();
    gTicks += duree;
    profil.ClorePassage();
  }
  EXPECT_EQ(profil.TexteProfil(""),
            std::vector<std::string>{"Profilage p : total 0s400 nb 3 moy 0s133 max 0s300 "});
}

TEST(ProfilCalcul, AChildMergesItsLinesIntoItsParentAtItsLevel) {
  gTicks = 0;
  TProfilCalcul pere(false, "pere", &TicksEssai);
  {
    TProfilCalcul fils(true, "fils", &TicksEssai);
    // The child is never stopped by hand: leaving the block at tick 40 destroys it, which adds 40
    // to the parent's level 1. The parent is declared outside the block because it must outlive
    // the child.
    fils.AssignerPere(&pere, 1);
    gTicks = 40;
  }
  ASSERT_EQ(pere.Donnees().size(), 2u);
  EXPECT_EQ(pere.Donnees()[1].Total, 40u);
  EXPECT_EQ(pere.Donnees()[1].NombrePassages, 1u);
  EXPECT_EQ(
      pere.TexteProfil("-"),
      (std::vector<std::string>{"-Profilage pere :", "- 0 : total 0s000", "- 1 : total 0s040"}));
}

}  // namespace
}  // namespace calvane
