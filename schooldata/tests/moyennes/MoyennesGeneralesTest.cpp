/*
 * Computes averages over services, pupils, classes, groups and whole years on a small test school,
 * and compares them with expected figures. The fixture opens the first term and gives 3A a French
 * service and five pupils; each test then writes grades and settings to the tables before calling
 * a calculator. Several calculators take no pupil, class or service number and work on the table's
 * current row, so Acceder has to come before them. The notation context is one shared instance,
 * which is why some tests also check that a calculator puts it back. A second fixture adds term
 * coefficients for the yearly averages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/MoyennesAnnuelles.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

// The three results share one type and the calculators return them in differing orders (hyper,
// net, raw or raw, hyper, net, for example), so a swapped argument still compiles. Check each call
// against its own signature.
struct TTrio {
  TypeNote Hyper = 0;
  TypeNote Nette = 0;
  TypeNote Brute = 0;
};

// In the first term, 3A's pupils Martin, then B, C, D, and E without a grade.
class MoyennesGeneralesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // The context is set first, so the tests start in the first term unless they change it. Martin
  // goes in before the loop and therefore has index 0 in FEleves.
  MoyennesGeneralesTest() {
    Contexte(NotationParDefaut, T(0));
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    FEleves.push_back(FEleve3A);
    for (const char* nom : {"B", "C", "D", "E"}) {
      FEleves.push_back(NouvelEleve(nom));
      Membre(FEleves.back(), TypeGenreRessource::Classe, F3A);
    }
  }
  // One assessment of the service in the term graded for each pupil (0: no grade).
  void Noter(uint32_t AService, const std::vector<TypeNote>& ANotes, TDateTime ADate = 0,
             uint32_t APeriode = 0) {
    // A date or period of 0 stands for the default, 6 October 2025 and the first term. A call for
    // another term has to pass both.
    const uint32_t devoir = Devoir(AService, {.Date = ADate != 0 ? ADate : EncoderDate(2025, 10, 6),
                                              .Principale = APeriode != 0 ? APeriode : T(0)});
    // Grades are matched to pupils by position: a shorter list leaves the last pupils ungraded,
    // and a list longer than FEleves would read past its end. As 0 means no grade, a real grade of
    // 0 can't be given here.
    for (size_t i = 0; i < ANotes.size(); ++i)
      if (ANotes[i] != 0) Note(devoir, FEleves[i], ANotes[i]);
  }
  // Weighs a subject in 3A's general average for the first term only, with no coefficient set
  // named. Rows are numbered in order of creation, which GeneralCoefficientsAndOptionalServices
  // relies on when it uses rows 1 and 2.
  void CoefficientGeneral(uint32_t AMatiere, TypeNote ACoefficient) {
    TypeCoefficientGeneral coefficient = Table<TXiCoefficientGeneral>().NouvelArticle();
    coefficient.NumeroMatiere = AMatiere;
    coefficient.NumeroClasse = F3A;
    coefficient.NumeroPeriodeNotation = T(0);
    coefficient.Coefficient = ACoefficient;
    Table<TXiCoefficientGeneral>().Creer(coefficient);
  }
  void Facultatif(uint32_t AService) {
    TypeService ligne = Table<TXiService>().Donnees(AService);
    ligne.Facultatif = true;
    Table<TXiService>().Modifier(AService, ligne);
  }
  // General averages of Martin over just the given services. He is made current first because the
  // calculator receives the class but no pupil.
  TTrio GeneralesServices(std::initializer_list<uint32_t> AServices) {
    TypeEnsembleCardinal services;
    for (const uint32_t service : AServices) services.Add(service);
    Table<TXiEleve>().Courant().Acceder(FEleve3A);
    TTrio trio;
    CalculerMoyennesGeneralesServices(*FBase, services, 0, F3A, trio.Hyper, trio.Nette, trio.Brute,
                                      0);
    return trio;
  }

  uint32_t FFrancais3A = 0;
  // Index 0 is Martin, 1 to 4 are B to E. Grade lists and expected ranks follow this order.
  std::vector<uint32_t> FEleves;
};

TEST_F(MoyennesGeneralesTest, PupilsOfEqualAveragesShareTheirRank) {
  Noter(FServiceT, {N(12), N(15), N(9), N(12), 0});
  Table<TXiClasse>().Courant().Acceder(F3A);
  // For 12, 15, 9, 12 and no grade: B is first with 15, Martin and D share rank 2, C comes fourth
  // because rank 3 is used up by the tie, and E without a grade has rank 0.
  const struct {
    size_t Eleve;
    int32_t Rang;
  } cas[] = {{0, 2}, {1, 1}, {2, 4}, {3, 2}, {4, 0}};
  for (const auto& c : cas) {
    // Starts at -1 so that E's expected 0 can only come from the calculator.
    int32_t rang = -1;
    TTrio trio;
    TypeTableauDeNotes table;
    CalculerMoyennesClasseService(*FBase, FServiceT, FEleves[c.Eleve], true, &table, rang,
                                  trio.Hyper, trio.Nette, trio.Brute, 0);
    EXPECT_EQ(rang, c.Rang) << c.Eleve;
    // (12 + 15 + 9 + 12) / 4 = 12: E does not enter the mean, yet still takes the fifth place of
    // the table, with no value.
    EXPECT_EQ(trio.Nette, N(12));
    EXPECT_EQ(table.NombreTotalNotes, 5);
    EXPECT_EQ(table.Note(5), KNoteSansValeur);
  }
  TypeNote bruteBasse, bruteHaute, hyperHaute, hyperBasse, netteHaute, netteBasse;
  // The extremes are asked for without a service number, so the service is made current here; the
  // class was made current above.
  Table<TXiService>().Courant().Acceder(FServiceT);
  CalculerExtremesService(*FBase, 0, bruteBasse, bruteHaute, true, true, hyperHaute, hyperBasse,
                          netteHaute, netteBasse, 0);
  EXPECT_EQ(netteHaute, N(15));
  EXPECT_EQ(netteBasse, N(9));
  EXPECT_EQ(bruteHaute, N(15));
  EXPECT_EQ(hyperHaute, KNoteSansValeur);
}

// A class average's table holds its pupils' net averages as the calculator adds them one at a
// time, five places more each time it is full, for classes of five to twelve pupils, one of them
// without a grade.
TEST_F(MoyennesGeneralesTest, AClassAveragesTableIsItsPupilsAveragesAddedOneByOne) {
  // One assessment serves all the rounds, so each pupil's maths average is simply his one grade.
  const uint32_t devoir = Devoir(FServiceT, {.Principale = T(0)});
  // By pupil: his grade, none for E.
  std::vector<std::pair<uint32_t, TypeNote>> notes;
  for (size_t rang = 0; rang < FEleves.size(); ++rang)
    notes.emplace_back(FEleves[rang],
                       rang == 4 ? KNoteSansValeur : N(static_cast<uint32_t>(8 + rang)));
  // Martin, B, C and D receive 8, 9, 10 and 11. The loop stops before index 4, leaving E the pupil
  // without a grade.
  for (size_t rang = 0; rang < 4; ++rang) Note(devoir, FEleves[rang], notes[rang].second);
  const auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(*FBase);
  // Stops the test here, as calcul is dereferenced in the loop.
  ASSERT_NE(calcul, nullptr);
  // Round 0 checks the five starting pupils; rounds 1 to 7 each add one, graded 10.05 up to 10.35,
  // which makes the table grow past its limit more than once.
  for (uint32_t ajoutes = 0; ajoutes <= 7; ++ajoutes) {
    if (ajoutes > 0) {
      const uint32_t eleve = NouvelEleve("N" + std::to_string(ajoutes));
      Membre(eleve, TypeGenreRessource::Classe, F3A);
      const TypeNote note = N(10, static_cast<uint32_t>(5 * ajoutes));
      Note(devoir, eleve, note);
      notes.emplace_back(eleve, note);
    }
    // Puts the expected grades in order of pupil number, the order in which the class's table is
    // expected to list them. Pupil numbers are distinct, so the grades never decide the order.
    std::sort(notes.begin(), notes.end());
    TypeTableauDeNotes attendue;
    attendue.ViderTableauDeNotes();
    for (const auto& [eleve, note] : notes)
      calcul->AjouterNote(attendue, note, KNoteUn, false, false, false, calcul->BaremeCalcul(),
                          false);
    Table<TXiClasse>().Courant().Acceder(F3A);
    int32_t rang = 0;
    TTrio trio;
    TypeTableauDeNotes table;
    // Pupil 0 asks for no one's rank; only the table matters here.
    CalculerMoyennesClasseService(*FBase, FServiceT, 0, true, &table, rang, trio.Hyper, trio.Nette,
                                  trio.Brute, 0);
    SCOPED_TRACE(testing::Message() << notes.size() << " pupils");
    EXPECT_EQ(table.NombreTotalNotes, notes.size());
    // The capacity is compared as well as the contents, so a table sized in one go must still end
    // up with the room that one-by-one adding gives.
    EXPECT_EQ(table.NombreMaxNotes, attendue.NombreMaxNotes);
    EXPECT_EQ(table.NombreNotes, attendue.NombreNotes);
    EXPECT_EQ(table.FTableNotes, attendue.FTableNotes);
    EXPECT_EQ(table.FTableCoefficients, attendue.FTableCoefficients);
    EXPECT_EQ(table.FTableBaremes, attendue.FTableBaremes);
    EXPECT_EQ(table.FTableFacultatifsBonus, attendue.FTableFacultatifsBonus);
    EXPECT_EQ(table.FTableFacultatifsNotes, attendue.FTableFacultatifsNotes);
    EXPECT_EQ(table.FTableSiSuperieuresA10, attendue.FTableSiSuperieuresA10);
    EXPECT_EQ(table.FTableRamenerSur20, attendue.FTableRamenerSur20);
  }
}

// The two roundings are set differently on purpose. The mean is (15 + 12 + 12 + 10) / 4 = 12.25:
// the class rounding to the next point gives 13, whereas the pupils' rounding to the next half
// point would give 12.50.
TEST_F(MoyennesGeneralesTest, TheClassAverageTakesTheClassAverageRounding) {
  const uint32_t reglages = Reglages(FServiceT, T(0), true);
  auto& relations = Table<TXiRelationPeriodeNotationService>();
  TypeRelationPeriodeNotationService relation = relations.Donnees(reglages);
  relation.Arrondi = TypeArrondiNote::DemiPointSuperieur;
  relation.ArrondiMoyClasseGroupe = TypeArrondiNote::PointSuperieur;
  relations.Modifier(reglages, relation);
  Noter(FServiceT, {N(15), N(12), N(12), N(10), 0});
  Table<TXiClasse>().Courant().Acceder(F3A);
  int32_t rang = 0;
  TTrio trio;
  CalculerMoyennesClasseService(*FBase, FServiceT, 0, true, nullptr, rang, trio.Hyper, trio.Nette,
                                trio.Brute, 0);
  EXPECT_EQ(trio.Nette, N(13));
  EXPECT_EQ(trio.Brute, N(12, 25));
  EXPECT_EQ(trio.Hyper, KNoteSansValeur);
  // No pupil was named, so there is no rank.
  EXPECT_EQ(rang, 0);
  // The class's general average is the plain mean, without the class's rounding.
  ReglagesClasse(F3A, T(0), N(1), 0, TypeArrondiNote::PointSuperieur);
  // Only maths is graded, so each general average equals the maths one. B has 12, behind Martin's
  // 15 and level with C, hence rank 2.
  TypeTableauDeNotes table;
  CalculerMoyennesGeneralesClasse(*FBase, F3A, 0, FEleves[1], &table, rang, trio.Hyper, trio.Nette,
                                  trio.Brute, 0);
  EXPECT_EQ(trio.Nette, N(12, 25));
  EXPECT_EQ(rang, 2);
  EXPECT_EQ(table.NombreTotalNotes, 5);
}

TEST_F(MoyennesGeneralesTest, GeneralCoefficientsAndOptionalServices) {
  Noter(FServiceT, {N(10)});
  Noter(FFrancais3A, {N(16)});
  // Without coefficient rows both services weigh the same: (10 + 16) / 2 = 13.
  EXPECT_EQ(GeneralesServices({FServiceT, FFrancais3A}).Nette, N(13));
  CoefficientGeneral(FMaths, N(3));
  // Maths counts three times and French, which has no row, once: (3 x 10 + 16) / 4 = 11.50.
  EXPECT_EQ(GeneralesServices({FServiceT, FFrancais3A}).Nette, N(11, 50));
  // Both 0: each counts 1.00.
  auto& coefficients = Table<TXiCoefficientGeneral>();
  // Row 1 is the maths coefficient, the first one created in this test.
  TypeCoefficientGeneral maths = coefficients.Donnees(1);
  maths.Coefficient = 0;
  coefficients.Modifier(1, maths);
  CoefficientGeneral(FFrancais, 0);
  EXPECT_EQ(GeneralesServices({FServiceT, FFrancais3A}).Nette, N(13));
  // An optional service adds only its part above half the scale.
  coefficients.Supprimer(1);
  coefficients.Supprimer(2);
  Facultatif(FFrancais3A);
  // French at 16 is 6 above half of 20, and those 6 points are added to the 10 in maths: 16. The
  // raw average ignores the option and remains the plain mean, 13.
  EXPECT_EQ(GeneralesServices({FServiceT, FFrancais3A}).Nette, N(16));
  EXPECT_EQ(GeneralesServices({FServiceT, FFrancais3A}).Brute, N(13));
  // Sub-subject services are no lines; an empty set stays at -1.
  EXPECT_EQ(GeneralesServices({FServiceA}).Nette, KNoteSansValeur);
  EXPECT_EQ(GeneralesServices({}).Nette, KNoteNonRenseignee);
  // The pupil's own lines.
  TTrio trio;
  // This calculator takes the pupil's number and returns raw, hyper, net, unlike the services one.
  // His own lines are maths and optional French, so 16 is found again.
  CalculerMoyennesGeneralesDeLEleve(*FBase, FEleve3A, F3A, trio.Brute, trio.Hyper, trio.Nette, 0);
  EXPECT_EQ(trio.Nette, N(16));
}

// A pupil's general average is rounded as his class's for the period, its raw one never, with
// or without the class's shared look-ups.
TEST_F(MoyennesGeneralesTest, APupilsGeneralAverageTakesHisClassRounding) {
  // (12 + 13) / 2 = 12.50, which the class's rounding to the next point takes to 13 for the net
  // average alone.
  Noter(FServiceT, {N(12)});
  Noter(FFrancais3A, {N(13)});
  ReglagesClasse(F3A, T(0), N(1), 0, TypeArrondiNote::PointSuperieur);
  for (const bool partagees : {false, true}) {
    // The optional lets the look-ups exist in the second pass only; they end with the iteration.
    std::optional<TGardeIndexCalculMoyennes> index;
    if (partagees) index.emplace(*FBase);
    TTrio trio;
    CalculerMoyennesGeneralesDeLEleve(*FBase, FEleve3A, F3A, trio.Brute, trio.Hyper, trio.Nette, 0);
    EXPECT_EQ(trio.Nette, N(13)) << partagees;
    EXPECT_EQ(trio.Brute, N(12, 50)) << partagees;
    EXPECT_EQ(trio.Hyper, KNoteSansValeur) << partagees;
  }
}

// A pupil's coefficient set weighs his general average alone: the class's shared look-ups keep
// each set's coefficients apart, whichever pupil comes first, and when each pupil's service
// averages are read where the look-ups hold them (the second time a pupil is asked about).
TEST_F(MoyennesGeneralesTest, EachPupilWeighsByHisOwnCoefficientSet) {
  // Martin and B have identical grades, so only the coefficient set can make their averages
  // differ.
  Noter(FServiceT, {N(10), N(10)});
  Noter(FFrancais3A, {N(16), N(16)});
  const uint32_t jeu = Table<TXiJeuCoefficient>().Creer(TypeJeuCoefficient{0, F3A, T(0), "J"});
  // Ties B, and no one else, to the set for the first term.
  Table<TXiRelationEleveJeuCoefficient>().Creer(
      TypeRelationEleveJeuCoefficient{0, FEleves[1], jeu, T(0)});
  TypeCoefficientGeneral maths = Table<TXiCoefficientGeneral>().NouvelArticle();
  maths.NumeroMatiere = FMaths;
  maths.NumeroJeuCoefficient = jeu;
  maths.NumeroClasse = F3A;
  maths.NumeroPeriodeNotation = T(0);
  maths.Coefficient = N(3);
  Table<TXiCoefficientGeneral>().Creer(maths);
  auto generale = [&](size_t AEleve) {
    TTrio trio;
    CalculerMoyennesGeneralesDeLEleve(*FBase, FEleves[AEleve], F3A, trio.Brute, trio.Hyper,
                                      trio.Nette, 0);
    return trio.Nette;
  };
  for (const bool partage : {false, true}) {
    std::optional<TGardeIndexCalculMoyennes> index;
    if (partage) index.emplace(*FBase);
    for (const size_t eleve : {0, 1, 0, 1}) {
      SCOPED_TRACE(testing::Message() << "partage " << partage << ", eleve " << eleve);
      // Martin has (10 + 16) / 2 = 13; B's set counts maths three times, (30 + 16) / 4 = 11.50.
      // Alternating the pupils would show one's weights leaking into the other's average.
      EXPECT_EQ(generale(eleve), eleve == 0 ? N(13) : N(11, 50));
    }
  }
}

TEST_F(MoyennesGeneralesTest, APeriodWrapperPutsTheContextBack) {
  Noter(FServiceT, {N(10)});
  // The two terms get distinct grades, so the result tells which period was really read.
  Noter(FServiceT, {N(18)}, EncoderDate(2026, 1, 12), T(1));
  // Taken before the wrappers run, while the context is on the first term.
  const TContexteNotationSauve avant = TContexteNotation::Instance().Etat();
  TTrio trio;
  CalculerMoyennesEleveServiceDePeriode(*FBase, FEleve3A, FServiceT, 0, 0, 0, trio.Hyper,
                                        trio.Nette, trio.Brute, NotationParDefaut, T(1));
  EXPECT_EQ(trio.Nette, N(18));
  CalculerMoyennesGeneralesEleveDePeriode(*FBase, FEleve3A, 0, F3A, T(0), trio.Hyper, trio.Nette,
                                          trio.Brute);
  EXPECT_EQ(trio.Nette, N(10));
  // Both the period number and the end date are compared, since the context holds the period in
  // more than one field.
  EXPECT_EQ(TContexteNotation::Instance().NumeroPeriodeNotationCourante,
            avant.NumeroPeriodeNotationCourante);
  EXPECT_EQ(TContexteNotation::Instance().PeriodeNotationCalcul.DateFinNotation,
            avant.PeriodeNotationCalcul.DateFinNotation);
}

TEST_F(MoyennesGeneralesTest, AGroupsAverageTakesEachPupilThroughHisClass) {
  Composante(FGroupe, TypeGenreRessource::Classe, F3A);
  Composante(FGroupe, TypeGenreRessource::Classe, F3B);
  Note(Devoir(FPart3A, {.Principale = T(0)}), FEleve3A, N(12));
  Note(Devoir(FPart3B, {.Principale = T(0)}), FEleve3B, N(16));
  // The context is moved to the second term, where no one is graded, so 14 can only come from the
  // period passed to the calculator. It must be on the second term again afterwards.
  Contexte(NotationParDefaut, T(1));
  int32_t rang = 0;
  TTrio trio;
  TypeTableauDeNotes table;
  CalculerMoyennesGroupeServicePeriode(*FBase, FGroupe, FServiceGroupe, T(0), &table, rang,
                                       trio.Hyper, trio.Nette, trio.Brute, false, true, true,
                                       FEleve3B);
  // (12 + 16) / 2 = 14, and 3B's pupil is first with 16. The table has 3A's five pupils and 3B's
  // one, four of them without a grade.
  EXPECT_EQ(trio.Nette, N(14));
  EXPECT_EQ(rang, 1);
  EXPECT_EQ(table.NombreTotalNotes, 6) << "every pupil of both classes";
  EXPECT_EQ(TContexteNotation::Instance().NumeroPeriodeNotationCourante, T(1));
  // Without looking the class up, each pupil's grades of any class count.
  CalculerMoyennesGroupeServicePeriode(*FBase, FGroupe, FServiceGroupe, T(0), nullptr, rang,
                                       trio.Hyper, trio.Nette, trio.Brute, true, true, true, 0);
  EXPECT_EQ(trio.Nette, N(14));
}

// Terms 1 to 3 weighted 1, 1 and 2 in 3A.
class MoyennesAnnuellesTest : public MoyennesGeneralesTest {
 protected:
  // Runs after the base fixture's constructor, so 3A and the first-term context are already set.
  MoyennesAnnuellesTest() {
    ReglagesClasse(F3A, T(0), N(1));
    ReglagesClasse(F3A, T(1), N(1));
    ReglagesClasse(F3A, T(2), N(2));
  }
  // Grades Martin alone, one assessment a term, with the position in the list choosing both date
  // and period; three values at most. A 0 creates no assessment for that term.
  void NoterTrimestres(uint32_t AService, const std::vector<TypeNote>& ANotes) {
    const TDateTime dates[] = {EncoderDate(2025, 10, 6), EncoderDate(2026, 1, 12),
                               EncoderDate(2026, 5, 11)};
    for (size_t k = 0; k < ANotes.size(); ++k)
      if (ANotes[k] != 0) Noter(AService, {ANotes[k]}, dates[k], T(static_cast<int32_t>(k)));
  }
  // No period is passed: the calculator goes through the terms itself. AAscendant sets the
  // direction of that walk, which must not alter the average.
  TTrio MoyenneAnnuelle(uint32_t AService, bool AAscendant = true) {
    Table<TXiEleve>().Courant().Acceder(FEleve3A);
    TTrio trio;
    CalculerMoyennesAnnuellesEleveService(*FBase, AService, 0, F3A, AAscendant, nullptr, nullptr,
                                          trio.Hyper, trio.Nette, trio.Brute, 0);
    return trio;
  }
};

TEST_F(MoyennesAnnuellesTest, TheYearWeighsTheTermsByTheClassCoefficients) {
  NoterTrimestres(FServiceT, {N(10), N(12), N(16)});
  const TContexteNotationSauve avant = TContexteNotation::Instance().Etat();
  // Copied by value, because the instance itself is what the calculator may change.
  const TypeChoixParNotationParGenre choix = TContexteNotation::Instance().ChoixParNotationParGenre;
  // (10 + 12 + 2 x 16) / 4 = 13.50, in either direction. The raw average leaves the term weights
  // out: 38 / 3 = 12.67.
  EXPECT_EQ(MoyenneAnnuelle(FServiceT).Nette, N(13, 50));
  EXPECT_EQ(MoyenneAnnuelle(FServiceT, false).Nette, N(13, 50));
  EXPECT_EQ(MoyenneAnnuelle(FServiceT).Brute, N(12, 67));
  const TContexteNotation& apres = TContexteNotation::Instance();
  EXPECT_EQ(apres.ChoixNotationCourant, avant.ChoixNotationCourant);
  EXPECT_EQ(apres.NumeroPeriodeNotationCourante, avant.NumeroPeriodeNotationCourante);
  EXPECT_EQ(apres.PeriodeNotationCalcul.NumeroPeriodeNotation,
            avant.PeriodeNotationCalcul.NumeroPeriodeNotation);
  EXPECT_EQ(apres.ChoixParNotationParGenre, choix);
  // The context's whole year makes every service average annual.
  Contexte(AnneeComplete, 0);
  TTrio trio;
  TypeEnsembleCardinal services;
  services.Add(FServiceT);
  // The calculators below work on the current pupil, so Martin is selected again before each of
  // them.
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  CalculerMoyennesGeneralesServices(*FBase, services, 0, F3A, trio.Hyper, trio.Nette, trio.Brute,
                                    0);
  EXPECT_EQ(trio.Nette, N(13, 50));
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  CalculerMoyennesGeneralesAnnuellesEleve(*FBase, 0, F3A, trio.Brute, nullptr, trio.Hyper,
                                          trio.Nette, 0);
  EXPECT_EQ(trio.Nette, N(13, 50));
}

TEST_F(MoyennesAnnuellesTest, TheYearsWrappersOfAClassAndAPupil) {
  NoterTrimestres(FServiceT, {N(10), N(12), N(16)});
  int32_t rang = 0;
  TTrio trio;
  CalculerMoyennesClasseServiceAnnee(*FBase, F3A, FServiceT, FEleve3A, nullptr, rang, trio.Hyper,
                                     trio.Nette, trio.Brute, true, true);
  // Martin is the one graded pupil, so the class's year equals his own and he ranks first.
  EXPECT_EQ(trio.Nette, N(13, 50));
  EXPECT_EQ(rang, 1);
  TypeTableauDeNotes periodes;
  CalculerMoyennesEleveServiceAnnee(*FBase, FEleve3A, FServiceT, 0, trio.Hyper, trio.Nette,
                                    trio.Brute, &periodes, F3A);
  EXPECT_EQ(trio.Nette, N(13, 50));
  // Asserted before places are read. The terms are listed from the last one, so place 1 holds 16
  // with coefficient 2.
  ASSERT_EQ(periodes.NombreTotalNotes, 3);
  EXPECT_EQ(periodes.Note(1), N(16)) << "from the last term";
  EXPECT_EQ(periodes.Coefficient(1), N(2));
  CalculerMoyennesGeneralesAnnuellesDeLEleve(*FBase, FEleve3A, 0, F3A, nullptr, trio.Hyper,
                                             trio.Nette, trio.Brute, 0);
  EXPECT_EQ(trio.Nette, N(13, 50));
  EXPECT_EQ(TContexteNotation::Instance().ChoixNotationCourant, NotationParDefaut);
}

TEST_F(MoyennesAnnuellesTest, ATermWithoutGradesLowersNothing) {
  NoterTrimestres(FServiceT, {N(10), 0, N(16)});
  // The empty term drops out together with its weight: (10 + 2 x 16) / 3 = 14. Keeping its weight
  // would give 42 / 4 = 10.50.
  EXPECT_EQ(MoyenneAnnuelle(FServiceT).Nette, N(14));
}

TEST_F(MoyennesAnnuellesTest, AClassWithoutTermsOrSemestersTakesTheYearPeriod) {
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  classe.GenreNotation = Annuelle;
  Table<TXiClasse>().Modifier(F3A, classe);
  // Both assessments are in the year period, so the year is their plain mean, (10 + 14) / 2 = 12;
  // the fixture's term coefficients play no part.
  Noter(FServiceT, {N(10)}, EncoderDate(2025, 10, 6), T(5));
  Noter(FServiceT, {N(14)}, EncoderDate(2026, 5, 11), T(5));
  EXPECT_EQ(MoyenneAnnuelle(FServiceT).Nette, N(12));
}

// A semester class weighs its two semesters by its coefficients of them; the per-genre choices
// are back afterwards.
TEST_F(MoyennesAnnuellesTest, ASemesterClassWeighsItsTwoSemesters) {
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  classe.GenreNotation = Semestrielle;
  Table<TXiClasse>().Modifier(F3A, classe);
  // Weights 1 and 3 give (10 + 3 x 14) / 4 = 13, against a raw mean of 12. The term coefficients
  // set by the fixture do not count for this class.
  ReglagesClasse(F3A, T(3), N(1));
  ReglagesClasse(F3A, T(4), N(3));
  Noter(FServiceT, {N(10)}, EncoderDate(2025, 11, 3), T(3));
  Noter(FServiceT, {N(14)}, EncoderDate(2026, 4, 6), T(4));
  const TypeChoixParNotationParGenre choix = TContexteNotation::Instance().ChoixParNotationParGenre;
  EXPECT_EQ(MoyenneAnnuelle(FServiceT).Nette, N(13));
  EXPECT_EQ(MoyenneAnnuelle(FServiceT, false).Nette, N(13));
  EXPECT_EQ(MoyenneAnnuelle(FServiceT).Brute, N(12));
  EXPECT_EQ(TContexteNotation::Instance().ChoixParNotationParGenre, choix);
}

TEST_F(MoyennesAnnuellesTest, SportOfTheExamSheetFallsBackOnItsCodes) {
  TypeMetaMatiere article = Table<TXiMetaMatiere>().NouvelArticle();
  article.Libelle = "EPS";
  article.OrigineCreation = OCMM_Pre_EPS;
  const uint32_t eps = Table<TXiMetaMatiere>().Creer(article);
  // With no numeric grade the more frequent code wins, and a tie goes to the exemption. As soon as
  // there are grades the codes are left out: (12 + 14) / 2 = 13.
  const struct {
    const char* Nom;
    std::vector<TypeNote> Notes;
    TypeNote Nette;
  } cas[] = {
      {"only exemptions", {KNoteDispense, KNoteDispense}, KNoteDispense},
      {"two absences, one exemption", {KNoteAbsent, KNoteAbsent, KNoteDispense}, KNoteAbsent},
      {"as many of each", {KNoteAbsent, KNoteDispense}, KNoteDispense},
      {"grades", {N(12), KNoteAbsent, N(14)}, N(13)},
      {"nothing", {}, KNoteSansValeur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new pupil for each case keeps the earlier cases' grades out of his average.
    const uint32_t eleve = NouvelEleve(std::string("EPS ") + c.Nom);
    Membre(eleve, TypeGenreRessource::Classe, F3A);
    // Links the pupil's French to the sport entry, so grades given in French are read as his sport
    // grades.
    Table<TXiRelationMetaMatiereEleve>().Creer(
        TypeRelationMetaMatiereEleve{0, eps, eleve, 0, FFrancais});
    for (const TypeNote note : c.Notes)
      Note(Devoir(FFrancais3A, {.Principale = T(0)}), eleve, note);
    TTrio trio;
    // The results come back here as raw, net, hyper, an order of its own.
    CalculerMoyenneEPSBrevet(*FBase, eleve, trio.Brute, trio.Nette, trio.Hyper, 0);
    EXPECT_EQ(trio.Nette, c.Nette);
  }
}

}  // namespace
}  // namespace calvane
