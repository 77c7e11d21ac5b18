/*
 * Checks the averages of a pupil in a service against values worked out by hand. Each test builds
 * services, settings and grades through the base fixture, then makes the pupil current and reads
 * three results: Hyper, the net average, which takes coefficients, bonus points and rounding into
 * account, and the raw one, which stays the plain mean. Several tests repeat the same computation
 * with and without the shared look-ups, which exist as long as their guard does, and expect equal
 * answers. The later tests look for grades leaking from one pupil, term or service row into
 * another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/MoyenneEleveService.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

// Combined with a bonus value, this bit turns it into a deduction: kMalus | N(2) takes 10 down to
// 8.
constexpr TypeNote kMalus = 0x8000;

// The three results have the same type, so the compiler cannot catch two of them being swapped in
// a call. Naming them here keeps the tests clear of that.
struct TMoyennesEssai {
  TypeNote Hyper;
  TypeNote Nette;
  TypeNote Brute;
};

class MoyenneEleveServiceTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Every test starts in the context of T(0); a test that changes it must do so before computing.
  MoyenneEleveServiceTest() { Contexte(NotationParDefaut, T(0)); }

  // The pupil is handed over through the current row of the pupil table, which stays on him
  // afterwards. An APublication of 0 sets no publication limit.
  TMoyennesEssai Moyennes(uint32_t AService, uint32_t AEleve, TDateTime APublication = 0,
                          uint32_t AClasse = 0) {
    Table<TXiEleve>().Courant().Acceder(AEleve);
    TMoyennesEssai moyennes{};
    CalculerMoyennesEleveService(*FBase, AService, 0, AClasse, true, nullptr, moyennes.Hyper,
                                 moyennes.Nette, moyennes.Brute, APublication);
    return moyennes;
  }
  // A subject service of 3A of its own teacher.
  uint32_t ServiceSeul() {
    // A new teacher for every call yields a distinct service, so the cases of one test do not
    // share assessments or settings. The number restarts with each test because the fixture is
    // built anew.
    return Service(GS_Matiere, FFrancais, Professeur("P" + std::to_string(++FProfesseurs)), F3A, 0,
                   0);
  }
  // Creates one assessment per grade, all with the same settings, and always grades FEleve3A.
  // ADevoir is taken by value so that a missing term can be filled in with T(0) without touching
  // the caller's.
  void Noter(uint32_t AService, const std::vector<TypeNote>& ANotes, TDevoirEssai ADevoir = {}) {
    if (ADevoir.Principale == 0) ADevoir.Principale = T(0);
    for (const TypeNote note : ANotes) Note(Devoir(AService, ADevoir), FEleve3A, note);
  }

  int32_t FProfesseurs = 0;
};

// Two different codes are expected: KNoteNonRenseignee for a pupil who does not belong to the
// service, KNoteSansValeur for one who belongs to it but has no grade.
TEST_F(MoyenneEleveServiceTest, APupilOutsideTheServiceOrWithoutGrades) {
  const TMoyennesEssai dehors = Moyennes(FServiceT, FEleve3B);
  EXPECT_EQ(dehors.Hyper, KNoteNonRenseignee);
  EXPECT_EQ(dehors.Nette, KNoteNonRenseignee);
  EXPECT_EQ(dehors.Brute, KNoteNonRenseignee);
  const TMoyennesEssai sansNote = Moyennes(FServiceT, FEleve3A);
  EXPECT_EQ(sansNote.Hyper, KNoteSansValeur);
  EXPECT_EQ(sansNote.Nette, KNoteSansValeur);
  EXPECT_EQ(sansNote.Brute, KNoteSansValeur);
}

// Terms 1 and 2 hold different grades; a class computation's shared look-ups must answer each
// context as a computation without them does, the context changing in between.
TEST_F(MoyenneEleveServiceTest, SharedLookUpsAnswerEachContextAsAPlainComputation) {
  const uint32_t service = ServiceSeul();
  Noter(service, {N(8), N(12)});
  Noter(service, {N(18)}, {.Date = EncoderDate(2026, 1, 12), .Principale = T(1)});
  Noter(service, {N(15)},
        {.Date = EncoderDate(2026, 1, 13),
         .Principale = T(1),
         .Publication = EncoderDate(2026, 2, 1)});
  // In the second term 18 and 15 give 16.50; with a limit of 20 January the 15, published on 1
  // February, drops out and 18 remains. The first case comes back at the end to show that nothing
  // of the second term was kept.
  const struct {
    uint32_t Periode;
    TDateTime Publication;
    TypeNote Nette;
  } cas[] = {{T(0), 0, N(10)},
             {T(1), 0, ComposerNote(16, 50)},
             {T(1), EncoderDate(2026, 1, 20), N(18)},
             {T(0), 0, N(10)}};
  for (const bool partage : {false, true}) {
    // The guard is created only in the second pass and goes out of scope with it, which closes the
    // look-ups before the final check.
    std::optional<TGardeIndexCalculMoyennes> index;
    if (partage) index.emplace(*FBase);
    for (const auto& un : cas) {
      Contexte(NotationParDefaut, un.Periode);
      // Asked twice because the second answer may come from what the first one stored.
      for (int fois = 0; fois < 2; ++fois)
        EXPECT_EQ(Moyennes(service, FEleve3A, un.Publication).Nette, un.Nette)
            << partage << " " << un.Periode << " " << un.Publication;
      EXPECT_EQ(Moyennes(service, FEleve3B, un.Publication).Nette, KNoteNonRenseignee);
    }
    EXPECT_EQ(TIndexCalculMoyennes::Actif(*FBase) != nullptr, partage);
  }
  EXPECT_EQ(TIndexCalculMoyennes::Actif(*FBase), nullptr) << "closed with its guard";
}

TEST_F(MoyenneEleveServiceTest, GradesBonusPointsAndCodesWorkedByHand) {
  // Bonus points touch the net average only. 19 + 1.50 would be 20.50 and is held at 20, 10 - 12
  // is held at 0, and the raw average keeps the 19 and the 10. Codes count only when there is no
  // number: identical codes give that code, mixed ones give KNoteSansValeur.
  const struct {
    const char* Nom;
    std::vector<TypeNote> Notes;
    TypeNote Bonus;
    TypeNote Nette;
    TypeNote Brute;
  } cas[] = {
      {"plain mean", {N(10), N(13)}, 0, N(11, 50), N(11, 50)},
      {"+1.50 on 19.00 stops at the scale", {N(19)}, N(1, 50), N(20), N(19)},
      {"+1.50 on 12.00", {N(12)}, N(1, 50), N(13, 50), N(12)},
      {"a malus above the average gives 0", {N(10)}, kMalus | N(12), 0, N(10)},
      {"a malus of 2 on 10", {N(10)}, kMalus | N(2), N(8), N(10)},
      {"a code beside grades changes nothing", {N(8), KNoteAbsent, N(12)}, 0, N(10), N(10)},
      {"only absences", {KNoteAbsent, KNoteAbsent}, 0, KNoteAbsent, KNoteAbsent},
      {"only exemptions", {KNoteDispense}, 0, KNoteDispense, KNoteDispense},
      {"an absence and an exemption",
       {KNoteAbsent, KNoteDispense},
       0,
       KNoteSansValeur,
       KNoteSansValeur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t service = ServiceSeul();
    const uint32_t reglages = Reglages(service, T(0), true, true);
    // A Bonus of 0 in the table means that no bonus row is written at all.
    if (c.Bonus != 0) Bonus(FEleve3A, reglages, c.Bonus);
    Noter(service, c.Notes);
    const TMoyennesEssai moyennes = Moyennes(service, FEleve3A);
    EXPECT_EQ(moyennes.Nette, c.Nette);
    EXPECT_EQ(moyennes.Brute, c.Brute);
    EXPECT_EQ(moyennes.Hyper, KNoteSansValeur);
  }
}

TEST_F(MoyenneEleveServiceTest, CoefficientsScalesOptionalAndBonusAssessments) {
  // The raw average ignores all these settings except the scale. Coefficients: (8 × 1 + 16 × 3) /
  // 4 = 14, raw (8 + 16) / 2 = 12. Optional 8 beside 12: dropped from the net, still in the raw
  // 10. Bonus 16 beside 10: the 6 points above 10 are added to the mean, 10 + 6 = 16, raw 13.
  const struct {
    const char* Nom;
    std::vector<std::pair<TypeNote, TDevoirEssai>> Devoirs;
    TypeNote Nette;
    TypeNote Brute;
  } cas[] = {
      {"coefficients 1 and 3",
       {{N(8), {.Coefficient = N(1)}}, {N(16), {.Coefficient = N(3)}}},
       N(14),
       N(12)},
      {"a grade on 10 counts on 20", {{N(5), {.Bareme = N(10)}}, {N(10), {}}}, N(10), N(10)},
      {"an optional grade below the mean is left out",
       {{N(12), {}}, {N(8), {.Facultatif = true}}},
       N(12),
       N(10)},
      {"an optional grade above the mean counts",
       {{N(12), {}}, {N(16), {.Facultatif = true}}},
       N(14),
       N(14)},
      {"a bonus grade adds its part above half the scale",
       {{N(10), {}}, {N(16), {.Facultatif = true, .Bonus = true}}},
       N(16),
       N(13)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t service = ServiceSeul();
    // The pair is copied, as the table is const and the term has to be set on the assessment.
    for (auto [note, devoir] : c.Devoirs) {
      devoir.Principale = T(0);
      Note(Devoir(service, devoir), FEleve3A, note);
    }
    const TMoyennesEssai moyennes = Moyennes(service, FEleve3A);
    EXPECT_EQ(moyennes.Nette, c.Nette);
    EXPECT_EQ(moyennes.Brute, c.Brute);
  }
}

// An assessment counts from its publication day on: a limit of 19 October excludes the 20
// published on the 20th, and a limit of that very day includes it, giving (10 + 20) / 2 = 15.
TEST_F(MoyenneEleveServiceTest, AssessmentsPublishedAfterTheLimitAreLeftOut) {
  const uint32_t service = ServiceSeul();
  Noter(service, {N(10)}, {.Publication = EncoderDate(2025, 10, 6)});
  Noter(service, {N(20)}, {.Publication = EncoderDate(2025, 10, 20)});
  EXPECT_EQ(Moyennes(service, FEleve3A, EncoderDate(2025, 10, 19)).Nette, N(10));
  EXPECT_EQ(Moyennes(service, FEleve3A, EncoderDate(2025, 10, 20)).Nette, N(15));
  EXPECT_EQ(Moyennes(service, FEleve3A, 0).Nette, N(15));
}

TEST_F(MoyenneEleveServiceTest, OnlyTheTermsAssessmentsCountAndTheRoundingApplies) {
  const uint32_t service = ServiceSeul();
  const uint32_t reglages = Reglages(service, T(0), true);
  auto& relations = Table<TXiRelationPeriodeNotationService>();
  // The row is read into a local copy, so the change takes effect only once Modifier writes it
  // back.
  TypeRelationPeriodeNotationService relation = relations.Donnees(reglages);
  relation.Arrondi = TypeArrondiNote::DemiPointSuperieur;
  relations.Modifier(reglages, relation);
  Noter(service, {N(10), N(11), N(11)});
  Noter(service, {N(20)}, {.Date = EncoderDate(2026, 1, 12), .Principale = T(1)});
  const TMoyennesEssai moyennes = Moyennes(service, FEleve3A);
  // 32 / 3 = 10.67 goes up to the next half point, 11, in the net average, while the raw one is
  // not rounded this way. The 20 of the other term would have made the mean 13.
  EXPECT_EQ(moyennes.Nette, N(11));
  EXPECT_EQ(moyennes.Brute, N(10, 67));
}

// The sub-subject's grades 10 and 11 average 10.50, which its own rounding lifts to 11 before the
// weighting. The raw average uses the unrounded 10.50: (10.50 + 14) / 2 = 12.25.
TEST_F(MoyenneEleveServiceTest, SubSubjectsAveragedApartWeighByTheirCoefficients) {
  const uint32_t matiere = Reglages(FServiceT, T(0), true);
  auto& relations = Table<TXiRelationPeriodeNotationService>();
  TypeRelationPeriodeNotationService relation = relations.Donnees(matiere);
  relation.MoyenneParSousMatiere = true;
  relations.Modifier(matiere, relation);
  const uint32_t algebre = Reglages(FServiceA, T(0), true, false, N(1));
  relation = relations.Donnees(algebre);
  relation.Arrondi = TypeArrondiNote::PointSuperieur;
  relations.Modifier(algebre, relation);
  Reglages(FServiceB, T(0), true, false, N(2));
  Noter(FServiceA, {N(10), N(11)});
  Noter(FServiceB, {N(14)});
  // (11 × 1 + 14 × 2) / 3 on the rounded sub-averages; the plain means' mean for the raw one.
  TMoyennesEssai moyennes = Moyennes(FServiceT, FEleve3A);
  EXPECT_EQ(moyennes.Nette, N(13));
  EXPECT_EQ(moyennes.Brute, N(12, 25));
  // Pooled when the subject does not average its sub-subjects apart.
  relation = relations.Donnees(matiere);
  relation.MoyenneParSousMatiere = false;
  relations.Modifier(matiere, relation);
  moyennes = Moyennes(FServiceT, FEleve3A);
  // The three grades now form one list, 35 / 3 = 11.67, so the sub-subjects' coefficients and
  // rounding, still in place, no longer act.
  EXPECT_EQ(moyennes.Nette, N(11, 67));
  EXPECT_EQ(moyennes.Brute, N(11, 67));
}

TEST_F(MoyenneEleveServiceTest, TheFormulaExplainsTheNetOrTheRawAverage) {
  const uint32_t service = ServiceSeul();
  Bonus(FEleve3A, Reglages(service, T(0), true, true), N(1));
  Noter(service, {N(8)}, {.Coefficient = N(1)});
  Noter(service, {N(16)}, {.Coefficient = N(3)});
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  for (const bool nette : {true, false}) {
    TDescriptionCalculMoyenne formule;
    // Selects which average the formula explains; it does not change the averages themselves, so
    // the net one is 15 in both passes: (8 × 1 + 16 × 3) / 4 = 14, plus the bonus of 1.
    formule.PourMoyenneNette = nette;
    TypeNote hyper = 0, moyenneNette = 0, brute = 0;
    CalculerMoyennesEleveService(*FBase, service, 0, 0, true, &formule, hyper, moyenneNette, brute,
                                 0);
    EXPECT_EQ(moyenneNette, N(15));
    EXPECT_FALSE(formule.ChaineNumerateur.empty()) << nette;
    EXPECT_EQ(formule.ChaineBonus.empty(), !nette) << "the bonus belongs to the net average";
  }
}

// The 12 is reached through both shares of the group's service. Counted once it gives (12 + 16) /
// 2 = 14; counted twice it would give 13.33.
TEST_F(MoyenneEleveServiceTest, AnAssessmentOfTwoSharesOfAServiceWithoutClassCountsOnce) {
  Composante(FGroupe, TypeGenreRessource::Classe, F3A);
  Composante(FGroupe, TypeGenreRessource::Classe, F3B);
  const uint32_t partage = Devoir(FPart3A, {.Principale = T(0)});
  Lien(partage, FPart3B, T(0), 0);
  Note(partage, FEleve3A, N(12));
  Note(Devoir(FPart3A, {.Principale = T(0)}), FEleve3A, N(16));
  auto& services = Table<TXiService>();
  services.Courant().Acceder(FServiceT);
  const TMoyennesEssai moyennes = Moyennes(FServiceGroupe, FEleve3A);
  EXPECT_EQ(moyennes.Nette, N(14));
  EXPECT_EQ(moyennes.Brute, N(14));
  // The computation goes through the shares but must leave the caller's current service in place.
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceT);
  EXPECT_EQ(Moyennes(FPart3A, FEleve3A).Nette, N(14));
}

// Maths averages its sub-subjects apart or pools them, and weighs the highest grade by 2 (the
// subject's setting) or 3 (algebra's): apart, each row weighs its own grades; pooled, the
// subject weighs them all. An assessment linked to the subject and to algebra is in both rows.
TEST_F(MoyenneEleveServiceTest, SubSubjectRowsWeighTheirOwnExtremesOrThePooledOnes) {
  struct TCas {
    const char* Nom;
    bool Apart;
    TypeNote Nette;
  };
  const TCas cas[] = {
      // Rows: the subject's own (12), algebra (10, 14, 12) with its 14 weighed 3: 12.80,
      // geometry (16). The shared 12 in one row only would give 13.67; the subject's 2 applied
      // to the rows, 14.20.
      {"apart", true, N(13, 60)},
      // (12, 10, 14, 12, 16) with 16 weighed 2; the shared 12 counted once would give 13.60.
      {"pooled", false, N(13, 33)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto& relations = Table<TXiRelationPeriodeNotationService>();
    // Each case its own teacher: a service's key includes him.
    const uint32_t professeur = Professeur(c.Nom);
    const uint32_t matiere = Service(GS_Matiere, FMaths, professeur, F3B, 0, 0);
    const uint32_t algebre = Service(GS_SousMatiere, FAlgebre, professeur, F3B, 0, matiere);
    const uint32_t geometrie = Service(GS_SousMatiere, FGeometrie, professeur, F3B, 0, matiere);
    // Writes the case's choice of apart or pooled on each of the three services, along with that
    // service's own weight for its highest grade.
    auto regler = [&](uint32_t AService, TypeNote AHaute) {
      const uint32_t numero = Reglages(AService, T(0), true);
      TypeRelationPeriodeNotationService relation = relations.Donnees(numero);
      relation.MoyenneParSousMatiere = c.Apart;
      relation.CoefficientNoteHaute = AHaute;
      relations.Modifier(numero, relation);
    };
    regler(matiere, N(2));
    regler(algebre, N(3));
    regler(geometrie, N(1));
    const TDevoirEssai devoir{.Principale = T(0)};
    Note(Devoir(algebre, devoir), FEleve3B, N(10));
    Note(Devoir(algebre, devoir), FEleve3B, N(14));
    Note(Devoir(geometrie, devoir), FEleve3B, N(16));
    // The link added next puts this one assessment, with its single grade, in two rows.
    const uint32_t commun = Devoir(matiere, devoir);
    Lien(commun, algebre, T(0), 0);
    Note(commun, FEleve3B, N(12));
    EXPECT_EQ(Moyennes(matiere, FEleve3B).Nette, c.Nette);
  }
}

// The work tables of one pupil lend their memory to the next: a pupil without a grade after one
// with many (more than a table's first five places, optional and bonus ones among them) must
// find none of them, and each pupil's averages stay those he has alone, whatever came before.
TEST_F(MoyenneEleveServiceTest, APupilAfterAnotherFindsNoneOfHisGrades) {
  const uint32_t service = ServiceSeul();
  const uint32_t sansNote = NouvelEleve("BERNARD");
  const uint32_t uneNote = NouvelEleve("PETIT");
  Membre(sansNote, TypeGenreRessource::Classe, F3A);
  Membre(uneNote, TypeGenreRessource::Classe, F3A);
  const std::pair<TypeNote, TDevoirEssai> devoirs[] = {
      {N(12), {}},
      {N(8), {.Coefficient = N(2)}},
      {N(5), {.Bareme = N(10)}},
      {N(17), {.Facultatif = true}},
      {N(15), {.Facultatif = true, .Bonus = true}},
      {KNoteAbsent, {}},
      {N(19), {.Coefficient = N(3)}},
  };
  uint32_t premier = 0, dernier = 0;
  for (auto [note, devoir] : devoirs) {
    devoir.Principale = T(0);
    dernier = Devoir(service, devoir);
    // Keeps the first and the last assessment, so that the pupil with one grade has entries at
    // both ends of the list.
    if (premier == 0) premier = dernier;
    Note(dernier, FEleve3A, note);
  }
  Note(premier, uneNote, N(9));
  // The code on the last assessment, whose coefficient is 3, must not weigh on his average, which
  // stays 9.
  Note(dernier, uneNote, KNoteAbsent);

  auto generale = [&](uint32_t AEleve) {
    Table<TXiEleve>().Courant().Acceder(AEleve);
    TMoyennesEssai moyennes{};
    // The results come in another order here than in the service computation: raw, Hyper, then
    // net.
    CalculerMoyennesGeneralesEleve(*FBase, 0, 0, moyennes.Brute, moyennes.Hyper, moyennes.Nette, 0);
    return moyennes;
  };
  // Each pupil first alone, before any other pupil's tables were filled.
  const TMoyennesEssai generaleSansNote = generale(sansNote);
  // These reference values must be taken before the loops; later they could already carry what
  // another pupil left.
  const TMoyennesEssai seul = Moyennes(service, FEleve3A);
  // Without a real number here, the comparisons below could succeed on two equal codes and prove
  // nothing.
  ASSERT_TRUE(EstNoteNumerique(seul.Nette));
  for (const bool partage : {false, true}) {
    std::optional<TGardeIndexCalculMoyennes> index;
    if (partage) index.emplace(*FBase);
    for (int fois = 0; fois < 2; ++fois) {
      SCOPED_TRACE(testing::Message() << "partage " << partage << ", fois " << fois);
      const TMoyennesEssai plein = Moyennes(service, FEleve3A);
      EXPECT_EQ(plein.Nette, seul.Nette);
      EXPECT_EQ(plein.Brute, seul.Brute);
      const TMoyennesEssai vide = Moyennes(service, sansNote);
      EXPECT_EQ(vide.Nette, KNoteSansValeur);
      EXPECT_EQ(vide.Brute, KNoteSansValeur);
      const TMoyennesEssai une = Moyennes(service, uneNote);
      EXPECT_EQ(une.Nette, N(9));
      EXPECT_EQ(une.Brute, N(9));
      // The result is not used: the call only fills the tables before the pupil without grades is
      // computed.
      generale(FEleve3A);
      const TMoyennesEssai apres = generale(sansNote);
      EXPECT_EQ(apres.Nette, generaleSansNote.Nette);
      EXPECT_EQ(apres.Brute, generaleSansNote.Brute);
    }
  }
}

// The shared look-ups find a pupil's grade of an assessment among the class's; asked pupil after
// pupil and again in another order, each pupil keeps his own grades, one missing left out.
TEST_F(MoyenneEleveServiceTest, SharedLookUpsFindEachPupilsOwnGrades) {
  const uint32_t service = ServiceSeul();
  const uint32_t petit = NouvelEleve("PETIT");
  const uint32_t durand = NouvelEleve("LEROY");
  Membre(petit, TypeGenreRessource::Classe, F3A);
  Membre(durand, TypeGenreRessource::Classe, F3A);
  const uint32_t premier = Devoir(service, {.Principale = T(0)});
  const uint32_t second = Devoir(service, {.Date = EncoderDate(2025, 10, 7), .Principale = T(0)});
  const uint32_t troisieme =
      Devoir(service, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)});
  // Written out of pupil order, the second assessment without PETIT.
  Note(premier, durand, N(6));
  Note(premier, FEleve3A, N(10));
  Note(premier, petit, N(14));
  Note(second, durand, N(12));
  Note(second, FEleve3A, N(16));
  Note(troisieme, petit, N(8));
  Note(troisieme, durand, N(18));
  Note(troisieme, FEleve3A, N(13));
  // FEleve3A has (10 + 16 + 13) / 3 = 13 and durand (6 + 12 + 18) / 3 = 12. petit has (14 + 8) / 2
  // = 11, divided by two because his missing grade does not count as 0. The three averages differ,
  // so an answer given to the wrong pupil shows.
  const std::pair<uint32_t, TypeNote> attendues[] = {
      {FEleve3A, N(13)}, {petit, N(11)}, {durand, N(12)}};
  for (const bool partage : {false, true}) {
    std::optional<TGardeIndexCalculMoyennes> index;
    if (partage) index.emplace(*FBase);
    // Each value shifts the pupil asked first, the modulo wrapping round to the start; 1 gives
    // petit, durand, FEleve3A. The closing 0 repeats the first order once the others have been
    // through.
    for (const int ordre : {0, 1, 2, 0}) {
      for (size_t rang = 0; rang < std::size(attendues); ++rang) {
        const auto& [eleve, nette] = attendues[(rang + ordre) % std::size(attendues)];
        EXPECT_EQ(Moyennes(service, eleve).Nette, nette)
            << "partage " << partage << ", ordre " << ordre << ", élève " << eleve;
      }
    }
  }
}

}  // namespace
}  // namespace calvane
