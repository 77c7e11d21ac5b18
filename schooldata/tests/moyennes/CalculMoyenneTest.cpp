/*
 * Checks grade averages against means worked out by hand, then two ways of computing them against
 * each other over thousands of drawn grade lists, and last the texts and HTML that explain a mean.
 * Tests list grades as TEntree rows, which Tableau turns into the grade table the calculator
 * reads. The drawn tests feed the same grades to a table and to running sums side by side, and the
 * table's mean is the expected value. Draws come from fixed seeds, so a failing draw number can be
 * found again, but a generator call added or moved changes the draws after it.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "schooldata/moyennes/RequetesCPCalculMoyenne.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/tests/notes/NoteEssai.h"

namespace calvane {
namespace {

// Fixes the calculator's own scale at 20. Expected means, caps and half-scale thresholds in the
// tests below all follow from it: half is 10, and nothing may end above 20.
class TCalculSur20 : public TRequetesCPCalculMoyenne {
 public:
  TypeNote BaremeCalcul() const override { return N(20); }
};

// One grade to add, by default of coefficient 1 on a scale of 20 with no flag. Cases fill it by
// position as well as by name, so {N(5), N(1), N(10)} is 5 out of 10 with coefficient 1, and
// reordering the fields would silently change those cases.
struct TEntree {
  TypeNote Note;
  TypeNote Coefficient = N(1);
  TypeNote Bareme = N(20);
  // The grade counts only if it raises the mean: beside 10 and 12, a 13 counts and a 9 does not.
  bool FacultatifNote = false;
  // Beside ordinary grades, only the points above half the scale are added, with nothing added to
  // the divisor.
  bool FacultatifBonus = false;
  // The grade counts only when strictly above half its scale, so a 10 out of 20 is left out.
  bool SiSuperieureA10 = false;
  // Converts the grade to 20 before averaging: 5 out of 10 then weighs as a 10 out of 20. Without
  // it, the grade brings 5 points over 10, half the weight of a grade out of 20.
  bool RamenerSur20 = false;
};

TypeTableauDeNotes Tableau(const TCalculSur20& ACalcul, const std::vector<TEntree>& AEntrees) {
  TypeTableauDeNotes tableau;
  // Emptied before the first grade goes in, so a case without entries yields a table with no
  // grade.
  tableau.ViderTableauDeNotes();
  // AjouterNote takes the scale after the three flags, whereas TEntree holds it before them.
  for (const TEntree& e : AEntrees)
    ACalcul.AjouterNote(tableau, e.Note, e.Coefficient, e.FacultatifNote, e.FacultatifBonus,
                        e.SiSuperieureA10, e.Bareme, e.RamenerSur20);
  return tableau;
}

struct TCasMoyenne {
  const char* Nom;
  std::vector<TEntree> Entrees;
  bool Pondere;
  TypeNote Attendu;
  // Last and with a default, so that only the cases which drop or double the highest grade have to
  // give it.
  TypeNote CoefficientPlusHaute = N(1);
};

TEST(CalculMoyenne, Averages) {
  TCalculSur20 calcul;
  // Some of the sums: coefficients give (12 + 15×2) / 3 = 14; mixed scales give (5 + 15) / (10 +
  // 20) × 20 = 13.33; the bonus gives (12 + 14 + 6) / 2 = 16. When all the grades are bonuses they
  // are averaged as ordinary ones, (8 + 14) / 2 = 11. Dropping the highest leaves (10 + 12) / 2 =
  // 11, and doubling it gives (10 + 16×2) / 3 = 14. Codes alone give a code back: Abs if nothing
  // but Abs and blanks is there, no value for Abs with Disp.
  const TCasMoyenne cas[] = {
      {"coefficients", {{N(12)}, {N(15), N(2)}}, true, N(14)},
      {"mixed scales, plain", {{N(5), N(1), N(10)}, {N(15)}}, false, N(13, 33)},
      {"brought back to 20",
       {{.Note = N(5), .Bareme = N(10), .RamenerSur20 = true}, {.Note = N(15)}},
       true,
       N(12, 50)},
      {"bonus above half",
       {{N(12)}, {N(14)}, {.Note = N(16), .FacultatifBonus = true}},
       true,
       N(16)},
      {"only bonus grades",
       {{.Note = N(8), .FacultatifBonus = true}, {.Note = N(14), .FacultatifBonus = true}},
       true,
       N(11)},
      {"optional grade left out",
       {{N(10)}, {N(12)}, {.Note = N(9), .FacultatifNote = true}},
       true,
       N(11)},
      {"optional grade raising",
       {{N(10)}, {N(12)}, {.Note = N(13), .FacultatifNote = true}},
       true,
       N(11, 67)},
      {"above-half flag not met", {{N(12)}, {.Note = N(8), .SiSuperieureA10 = true}}, true, N(12)},
      {"single entry at half", {{.Note = N(10), .SiSuperieureA10 = true}}, true, KNoteSansValeur},
      {"highest dropped", {{N(10)}, {N(12)}, {N(18)}}, true, N(11), 0},
      {"highest doubled", {{N(10)}, {N(16)}}, true, N(14), N(2)},
      {"Abs", {{KNoteAbsent}}, true, KNoteAbsent},
      {"Abs and Abs", {{KNoteAbsent}, {KNoteAbsent}}, true, KNoteAbsent},
      {"Abs and Disp", {{KNoteAbsent}, {KNoteDispense}}, true, KNoteSansValeur},
      {"blank and Abs", {{KNoteNonRenseignee}, {KNoteAbsent}}, true, KNoteAbsent},
      {"empty", {}, true, KNoteSansValeur},
  };
  for (const TCasMoyenne& c : cas) {
    TypeTableauDeNotes tableau = Tableau(calcul, c.Entrees);
    EXPECT_EQ(calcul.CalculerMoyenne(tableau, c.Pondere, c.CoefficientPlusHaute, N(1),
                                     TypeArrondiNote::PasDArrondi),
              c.Attendu)
        << c.Nom;
  }
}

TEST(CalculMoyenne, RoundingBonusAndPercentages) {
  TCalculSur20 calcul;
  TypeTableauDeNotes tableau = Tableau(calcul, {{N(12, 1)}});
  // A single hundredth above 12 is enough to go up to the next whole point.
  EXPECT_EQ(calcul.CalculerMoyenne(tableau, true, N(1), N(1), TypeArrondiNote::PointSuperieur),
            N(13));
  TypeNote note = N(19, 80);
  calcul.Arrondir(note, TypeArrondiNote::PointSuperieur);
  EXPECT_EQ(note, N(20));
  // Arrondir changes its argument in place, so the grade is set again before the next rounding.
  note = N(19, 95);
  calcul.Arrondir(note, TypeArrondiNote::PointSuperieur);
  EXPECT_EQ(note, N(20));
  // A bonus stops at the scale (19.50 + 1 gives 20, not 20.50) and a malus stops at zero (0.50 - 1
  // gives 0).
  EXPECT_EQ(calcul.AppliquerBonusMalus(N(19, 50), N(1)), N(20));
  EXPECT_EQ(calcul.AppliquerBonusMalus(N(0, 50), NegationNote(N(1))), 0);
  EXPECT_EQ(calcul.DeuxCinquiemesBareme(), N(8));
  EXPECT_EQ(calcul.TroisCinquiemesBareme(), N(12));

  // Three of these seven grades, 11, 12 and 13, lie between 10 and 15. The share is 3 / 7 =
  // 42.857...%, cut to two decimals rather than rounded, hence 42.85 below.
  TypeTableauDeNotes sept =
      Tableau(calcul, {{N(2)}, {N(4)}, {N(6)}, {N(11)}, {N(12)}, {N(13)}, {N(18)}});
  EXPECT_EQ(calcul.CompterNotesDansIntervalle(sept, N(10), N(15)), 3);
  EXPECT_DOUBLE_EQ(calcul.PourcentageNotesDansIntervalle(sept, N(10), N(15), 2), 42.85);
  EXPECT_EQ(calcul.NoteLaPlusHaute(sept), N(18));
  EXPECT_EQ(calcul.NoteLaPlusBasse(sept), N(2));
}

TEST(CalculMoyenne, MeanGapsCountGradesAboveAndBelowTheReferenceApart) {
  TCalculSur20 calcul;
  struct Cas {
    const char* Nom;
    std::vector<TEntree> Entrees;
    TypeNote Reference;
    TypeNote Dessus;
    TypeNote Dessous;
  };
  // Each side is divided by its own count of grades. Around 10, the first case has 12 and 16
  // above, (2 + 6) / 2 = 4, and 8 alone below, 2 / 1 = 2; the 10 enters neither count. The second
  // case gives (1 + 4) / 2 = 2.50 above. A side without grades gives 0, as does a reference that
  // is a code.
  const Cas cas[] = {
      {"a grade equal to the reference counts in neither",
       {{N(8)}, {N(10)}, {N(12)}, {N(16)}},
       N(10),
       N(4),
       N(2)},
      {"nothing below", {{N(11)}, {N(14)}}, N(10), N(2, 50), 0},
      {"the reference is not a number grade", {{N(8)}, {N(12)}}, KNoteAbsent, 0, 0},
      {"no grade", {}, N(10), 0, 0},
  };
  for (const Cas& c : cas) {
    // Starting from 99 shows that both results are written even when they are 0.
    TypeNote dessus = N(99);
    TypeNote dessous = N(99);
    calcul.CalculerEcartsMoyens(Tableau(calcul, c.Entrees), c.Reference,
                                TypeArrondiNote::PasDArrondi, dessus, dessous);
    EXPECT_EQ(dessus, c.Dessus) << c.Nom;
    EXPECT_EQ(dessous, c.Dessous) << c.Nom;
  }
}

TEST(CalculMoyenne, HyperGradesMoveTheGapsToTheTargetGaps) {
  TCalculSur20 calcul;
  struct Cas {
    const char* Nom;
    TypeNote Note;
    TypeNote Base;
    TypeNote MoyenDessus;
    TypeNote CibleDessous;
    TypeNote Attendu;
  };
  // Reference 10, mean gaps 4 above and 2 below, target gap 3 above.
  const Cas cas[] = {
      {"above", N(16), N(12), N(4), N(1), N(16, 50)},
      {"at the reference", N(10), N(12), N(4), N(1), N(12)},
      {"below", N(8), N(12), N(4), N(1), N(11)},
      {"capped at the scale", N(20), N(18), N(4), N(1), N(20)},
      {"below zero gives zero", N(2), N(12), N(4), N(5), 0},
      {"no mean gap above", N(16), N(12), 0, N(1), N(12)},
      {"not a number grade", KNoteAbsent, N(12), N(4), N(1), KNoteAbsent},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(
        calcul.CalculerHyperNote(c.Note, N(10), c.MoyenDessus, N(2), c.Base, N(3), c.CibleDessous),
        c.Attendu)
        << c.Nom;
  TypeNote hyper = 0, dessus = 0, dessous = 0;
  // The gaps passed in are scaled like the grade's own distance: 6 × 3/4 = 4.50 above and 4 × 1/2
  // = 2 below.
  calcul.CalculerHyperNoteEtEcarts(N(16), N(6), N(4), N(10), N(4), N(2), N(12), N(3), N(1), hyper,
                                   dessus, dessous);
  EXPECT_EQ(hyper, N(16, 50));
  EXPECT_EQ(dessus, N(4, 50));
  EXPECT_EQ(dessous, N(2));
  // Mean gaps of 0 on both sides leave the base as the grade and give gaps of 0, overwriting the
  // values from the first call.
  calcul.CalculerHyperNoteEtEcarts(N(16), N(6), N(4), N(10), 0, 0, N(12), N(3), N(1), hyper, dessus,
                                   dessous);
  EXPECT_EQ(hyper, N(12));
  EXPECT_EQ(dessus, 0);
  EXPECT_EQ(dessous, 0);
}

TEST(CalculMoyenne, CallersTableIsNotChanged) {
  TCalculSur20 calcul;
  TypeTableauDeNotes tableau = Tableau(calcul, {{N(10)}, {N(16)}});
  // A copy taken before the call, to compare with afterwards. Coefficients other than 1 are asked
  // for, so the calculation has reason to alter coefficients, which must not reach the caller's
  // table.
  TypeTableauDeNotes avant = tableau;
  calcul.CalculerMoyenne(tableau, true, N(2), 0, TypeArrondiNote::PasDArrondi);
  EXPECT_EQ(tableau.FTableCoefficients, avant.FTableCoefficients);
}

// Ordinary grades alone are averaged off the table itself; the same grades with one of them
// counted only above half the scale (which it is) go through the work table: both must agree,
// scales, coefficients below and above one, codes and rounding included.
TEST(CalculMoyenne, OrdinaryGradesAverageAsThroughTheWorkTable) {
  TCalculSur20 calcul;
  // Worked out: (15 + 24 + 3.50) / 3.50 = 12.14; a code adds nothing, not even its coefficient of
  // 3, so (15 + 9) / 2 = 12; (15 + 4 + 13) / (20 + 10 + 40) × 20 = 9.14; and (15 + 14 + 33) / 5 =
  // 12.40, raised to the next half point, 12.50.
  const struct {
    const char* Nom;
    std::vector<TEntree> Entrees;
    TypeArrondiNote Arrondi;
    TypeNote Attendu;
  } cas[] = {
      {"coefficients",
       {{N(15)}, {N(12), N(2)}, {N(7), N(0, 50)}},
       TypeArrondiNote::PasDArrondi,
       N(12, 14)},
      {"a code among the grades",
       {{N(15)}, {KNoteAbsent, N(3)}, {N(9)}},
       TypeArrondiNote::PasDArrondi,
       N(12)},
      {"mixed scales",
       {{N(15)}, {N(4), N(1), N(10)}, {N(13), N(1), N(40)}},
       TypeArrondiNote::PasDArrondi,
       N(9, 14)},
      {"brought back to 20, rounded",
       {{N(15)}, {.Note = N(7), .Bareme = N(10), .RamenerSur20 = true}, {N(11), N(3)}},
       TypeArrondiNote::DemiPointSuperieur,
       N(12, 50)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<TEntree> seuil = c.Entrees;
    // Each case starts with a 15 out of 20, above half, so the flag changes the path taken but not
    // the grades counted. A case starting at 10 or less would lose its first grade here.
    seuil.front().SiSuperieureA10 = true;
    const TypeNote direct =
        calcul.CalculerMoyenne(Tableau(calcul, c.Entrees), true, N(1), N(1), c.Arrondi);
    EXPECT_EQ(direct, c.Attendu);
    EXPECT_EQ(calcul.CalculerMoyenne(Tableau(calcul, seuil), true, N(1), N(1), c.Arrondi), direct);
  }
}

// Every rounding a setting may ask for.
const TypeArrondiNote kArrondis[] = {TypeArrondiNote::PasDArrondi,
                                     TypeArrondiNote::DemiPointSuperieur,
                                     TypeArrondiNote::PointSuperieur,
                                     TypeArrondiNote::DixiemePointSuperieur,
                                     TypeArrondiNote::DemiPointLePlusProche,
                                     TypeArrondiNote::PointLePlusProche,
                                     TypeArrondiNote::DixiemePointLePlusProche};

// Draws below AModulo, the same ones for the same seed.
struct TTirage {
  uint32_t Graine;
  uint32_t operator()(uint32_t AModulo) {
    Graine = Graine * 1103515245 + 12345;
    return (Graine >> 8) % AModulo;
  }
};

// A class's averages sum each pupil's ordinary grades as they come for both means: they must be
// the two means of a grade table holding the same grades, for drawn grades of every kind (codes
// alone or among numbers, one grade, scales other than 20 with and without being brought back to
// 20, coefficients below one, zero and large, grades at the top of the scale, a scale of 0). The
// same grades added with their assessment weighed beforehand, as a class's pass weighs each
// assessment once for all its pupils, give the same means.
TEST(CalculMoyenne, BothMeansOfOrdinaryGradesInOneWalkAreTheMeansAskedApart) {
  TCalculSur20 calcul;
  const TypeNote codes[] = {KNoteAbsent, KNoteDispense, KNoteNonNote, KNoteInapte, KNoteNonRendu};
  const TypeNote baremes[] = {N(20), N(20), N(10), N(40), N(100), N(0)};
  const TypeNote coefficients[] = {N(1), N(2), N(0, 50), N(0), N(0, 25), N(12), N(99, 99)};
  TTirage tirer{17};
  // None, bonuses that take a mean past the scale, maluses below zero, a code.
  const TypeNote bonusTires[] = {
      0, 0, N(0, 50), N(1), N(19, 99), NegationNote(N(0, 50)), NegationNote(N(25)), KNoteAbsent};
  // Apart, so that the grades drawn stay the ones drawn without a bonus.
  TTirage tirerBonus{41};
  // Count the draws that reach the cases of interest; the checks after the loop fail if changed
  // draws stop reaching them often enough.
  size_t melangees = 0, codesSeuls = 0, deplacees = 0;
  // Emptied between draws, as a class's pass empties it between pupils.
  TSommesNotesOrdinaires sommes, pesees;
  for (int essai = 0; essai < 4000; ++essai) {
    std::vector<TEntree> entrees;
    sommes.Vider();
    pesees.Vider();
    const uint32_t nombre = tirer(7);
    const bool queDesCodes = tirer(10) == 0;
    bool autreBareme = false;
    for (uint32_t rang = 0; rang < nombre; ++rang) {
      const TypeNote bareme = baremes[tirer(std::size(baremes))];
      autreBareme = autreBareme || bareme != N(20);
      // Whole points start above the low byte of a grade, so a scale of 20 becomes 2000
      // hundredths. One draw in eight is the top of the scale; the others run from 0 to the top
      // included. The + 1 also keeps the modulus above 0 when the scale is 0.
      const uint32_t centiemes = tirer(8) == 0 ? bareme / 256 * 100 : tirer(bareme / 256 * 100 + 1);
      const TypeNote note = queDesCodes || tirer(6) == 0
                                ? codes[tirer(std::size(codes))]
                                : ComposerNote(centiemes / 100, centiemes % 100);
      const TypeNote coefficient = coefficients[tirer(std::size(coefficients))];
      const bool ramener = tirer(2) == 0;
      entrees.push_back(
          {.Note = note, .Coefficient = coefficient, .Bareme = bareme, .RamenerSur20 = ramener});
      sommes.Ajouter(note, coefficient, bareme, ramener, N(20));
      // Peser takes the coefficient, the scale and the bring-back flag but not the grade, which is
      // why one weighing can serve every pupil of an assessment.
      pesees.AjouterPese(note, TSommesNotesOrdinaires::Peser(coefficient, bareme, ramener, N(20)));
    }
    const TypeTableauDeNotes tableau = Tableau(calcul, entrees);
    melangees += autreBareme && tableau.NombreNotes > 1;
    codesSeuls += nombre > 1 && tableau.NombreNotes == 0;
    // Summed as they come, the weighted mean rounded as a general average rounds it.
    const TypeArrondiNote arrondi = kArrondis[tirer(std::size(kArrondis))];
    // Neither mean starts at 0, so a result left unwritten is not mistaken for a mean of 0.
    TypeNote brute = 1, ponderee = 1;
    calcul.CalculerMoyennesBruteEtPonderee(sommes, brute, ponderee, arrondi);
    // The rounding asked for touches the weighted mean only; the plain mean is compared unrounded.
    EXPECT_EQ(brute,
              calcul.CalculerMoyenne(tableau, false, N(1), N(1), TypeArrondiNote::PasDArrondi))
        << "draw " << essai;
    EXPECT_EQ(ponderee, calcul.CalculerMoyenne(tableau, true, N(1), N(1), arrondi))
        << "draw " << essai;
    TypeNote brutePesee = 1, pondereePesee = 1;
    calcul.CalculerMoyennesBruteEtPonderee(pesees, brutePesee, pondereePesee, arrondi);
    EXPECT_EQ(brutePesee, brute) << "draw " << essai;
    EXPECT_EQ(pondereePesee, ponderee) << "draw " << essai;
    // A pupil's average ends with his bonus or malus on the unrounded net mean, then the
    // service's rounding: in one call, the scale read once, as in three.
    const TypeNote bonus = bonusTires[tirerBonus(std::size(bonusTires))];
    TypeNote bruteSeule = 1, netteSeule = 1;
    calcul.CalculerMoyennesBruteEtPonderee(sommes, bruteSeule, netteSeule);
    // Bonus first, then rounding. With 12.40, a bonus of 0.50 and rounding up to the whole point,
    // this order gives 12.90 then 13; the other would give 13 then 13.50.
    netteSeule = calcul.AppliquerBonusMalus(netteSeule, bonus);
    calcul.Arrondir(netteSeule, arrondi);
    TypeNote bruteConclue = 1, netteConclue = 1;
    calcul.ConclureMoyennesOrdinaires(pesees, bonus, arrondi, bruteConclue, netteConclue);
    EXPECT_EQ(bruteConclue, bruteSeule) << "draw " << essai;
    EXPECT_EQ(netteConclue, netteSeule) << "draw " << essai;
    // Both values carry the same rounding, so a difference can come only from the bonus or malus.
    deplacees += netteConclue != ponderee;
  }
  EXPECT_GT(melangees, 500u);
  EXPECT_GT(codesSeuls, 50u);
  EXPECT_GT(deplacees, 1000u);
}

// A class's average of a service: its pupils' averages, as many as a class has, each of weight one
// on the calculator's scale, some of them codes or none computed, summed as they come and
// weighed with the class's rounding, against the mean of the grade table that the class's
// result holds.
TEST(CalculMoyenne, AClassAverageSummedAsItsPupilsComeIsTheMeanOfTheirTable) {
  TCalculSur20 calcul;
  const TypeNote codes[] = {KNoteAbsent,   KNoteDispense,      KNoteNonNote,   KNoteInapte,
                            KNoteNonRendu, KNoteNonRenseignee, KNoteSansValeur};
  TTirage tirer{29};
  size_t arrondies = 0;
  TSommesNotesOrdinaires sommes;
  for (int essai = 0; essai < 3000; ++essai) {
    std::vector<TEntree> entrees;
    sommes.Vider();
    // From 0 to 40 pupils, so the empty class is drawn too.
    const uint32_t nombre = tirer(41);
    // A class whose pupils have no average at all, now and then.
    const bool sansMoyennes = tirer(12) == 0;
    for (uint32_t rang = 0; rang < nombre; ++rang) {
      // One grade in ten is exactly 20; the others run from 0 to 20.00 in hundredths, both ends
      // included.
      const uint32_t centiemes = tirer(10) == 0 ? 2000 : tirer(2001);
      const TypeNote note = sansMoyennes || tirer(8) == 0
                                ? codes[tirer(std::size(codes))]
                                : ComposerNote(centiemes / 100, centiemes % 100);
      entrees.push_back({.Note = note});
      sommes.Ajouter(note, N(1), N(20), false, N(20));
    }
    const TypeArrondiNote arrondi = kArrondis[tirer(std::size(kArrondis))];
    const TypeTableauDeNotes tableau = Tableau(calcul, entrees);
    TypeNote brute = 1, nette = 1;
    calcul.CalculerMoyennesBruteEtPonderee(sommes, brute, nette, arrondi);
    const TypeNote attendue = calcul.CalculerMoyenne(tableau, true, N(1), N(1), arrondi);
    EXPECT_EQ(nette, attendue) << "draw " << essai << ", " << nombre << " pupils";
    arrondies +=
        arrondi != TypeArrondiNote::PasDArrondi &&
        attendue != calcul.CalculerMoyenne(tableau, true, N(1), N(1), TypeArrondiNote::PasDArrondi);
  }
  // The roundings move most of the class averages they are asked for.
  EXPECT_GT(arrondies, 1500u);
}

class VisuCalculMoyenneTest : public ::testing::Test {
 protected:
  TCalculSur20 FCalcul;
  // Built on FCalcul, which must stay declared before it: members are initialised in the order of
  // their declaration.
  TRequetesVisuCalculMoyenne FVisu{FCalcul};

  TDescriptionCalculMoyenne Decrire(const std::vector<TEntree>& AEntrees, bool ANette,
                                    TypeNote ABonus = 0) {
    TDescriptionCalculMoyenne description;
    // Set before the call, since DecrireCalculMoyenne has no other argument telling it which of
    // the two means to describe.
    description.PourMoyenneNette = ANette;
    FVisu.DecrireCalculMoyenne(description, Tableau(FCalcul, AEntrees), N(1), N(1), ABonus,
                               TypeArrondiNote::PasDArrondi);
    return description;
  }
};

TEST_F(VisuCalculMoyenneTest, GradeAndCoefficientTexts) {
  // By default the trailing zero goes, giving 104.5; with the second argument true, points and
  // hundredths both take two digits, giving 05.50.
  EXPECT_EQ(FVisu.NoteEnChaine(N(104, 50)), "104.5");
  EXPECT_EQ(FVisu.NoteEnChaine(N(5, 50), true), "05.50");
  EXPECT_EQ(FVisu.NoteEnChaine(KNoteInapte, false, true), "DI");
  EXPECT_EQ(FVisu.NoteEnChaine(KNoteAbsent), "Abs");
  EXPECT_EQ(FVisu.NoteEnChaine(KNoteNonRendu), "N.Rdu");
  EXPECT_EQ(FVisu.NoteEnChaine(KNoteNonRenseignee), "");
  EXPECT_EQ(FVisu.CoefficientEnChaine(N(1)), "1");
  EXPECT_EQ(FVisu.CoefficientEnChaine(N(1, 50)), "1.5");
  // The second argument is the decimal separator. N(12, 5) is 12 and five hundredths, so the zero
  // after the comma has to be kept.
  TRequetesVisuCalculMoyenne francais(FCalcul, ",");
  EXPECT_EQ(francais.NoteEnChaine(N(12, 5)), "12,05");
}

TEST_F(VisuCalculMoyenneTest, Formulas) {
  TDescriptionCalculMoyenne d = Decrire({{N(12)}, {N(15), N(2)}}, true);
  EXPECT_EQ(d.ChaineNumerateur, "12.00 + 15.00×2");
  EXPECT_EQ(d.ChaineDenominateur, "1 + 2");
  EXPECT_EQ(d.ChaineResultat, "14.00");

  d = Decrire({{.Note = N(5), .Bareme = N(10), .RamenerSur20 = true}, {.Note = N(15)}}, true);
  EXPECT_EQ(d.ChaineNumerateur, "5.00<span class=\"sur20\">×20/10</span> + 15.00");
  EXPECT_EQ(d.ChaineDenominateur, "1 + 1");
  EXPECT_EQ(d.ChaineResultat, "12.50");

  // The plain mean divides points by the sum of the scales, so its formula needs a last factor to
  // return to 20: (5 + 15) / (10 + 20) × 20 = 13.33.
  d = Decrire({{N(5), N(1), N(10)}, {N(15)}}, false);
  EXPECT_EQ(d.ChaineMultiplicateur, "× 20");
  EXPECT_EQ(d.ChaineDenominateur, "10 + 20");
  EXPECT_EQ(d.ChaineResultat, "13.33");

  // The bonus shows as its points above half, 16 - 10, and as 0 in the divisor: 32 / 2 = 16.
  d = Decrire({{N(12)}, {N(14)}, {.Note = N(16), .FacultatifBonus = true}}, true);
  EXPECT_EQ(d.ChaineNumerateur, "12.00 + 14.00 + (<span class=\"bonus\">16.00-10.00</span>)");
  EXPECT_EQ(d.ChaineDenominateur, "1 + 1 + 0");
  EXPECT_EQ(d.ChaineResultat, "16.00");
  EXPECT_NE(d.DescriptionEnHTMLBody(false).find("<div class=\"bonus divFormule\">"),
            std::string::npos);

  // An optional grade that would lower the mean stays visible, multiplied by 0, and adds no term
  // to the divisor.
  d = Decrire({{N(10)}, {N(12)}, {.Note = N(9), .FacultatifNote = true}}, true);
  EXPECT_EQ(d.ChaineNumerateur, "10.00 + 12.00 + <span class=\"facult\">9.00×0</span>");
  EXPECT_EQ(d.ChaineResultat, "11.00");
  std::string html = d.DescriptionEnHTMLBody(false);
  EXPECT_NE(html.find("<span class=\"spanFormule facult\">"), std::string::npos);
  EXPECT_NE(html.find("<div class=\"facult divFormule\">"), std::string::npos);

  // The mean of 13 less a malus of 1 gives 12. The text carries the sign apart from the number,
  // and the HTML names it a malus.
  d = Decrire({{N(12)}, {N(14)}}, true, NegationNote(N(1)));
  EXPECT_EQ(d.ChaineBonus, "- 1.00");
  EXPECT_EQ(d.ChaineNotePonderee, "12.00");
  // The displayed result is set by the caller once the calculation is described, and before the
  // HTML is asked for.
  d.ResultatAffiche = "12.00";
  EXPECT_NE(d.DescriptionEnHTMLBody(false).find("- 1.00 de malus&nbsp;&nbsp;"), std::string::npos);
}

TEST_F(VisuCalculMoyenneTest, RoundedRowShowsTheDisplayedResult) {
  TDescriptionCalculMoyenne d;
  d.PourMoyenneNette = true;
  FVisu.DecrireCalculMoyenne(d, Tableau(FCalcul, {{N(12)}, {N(13)}}), N(1), N(1), 0,
                             TypeArrondiNote::PointSuperieur);
  // The description keeps both steps: 12.50 as computed, then 13.00 once rounded up.
  EXPECT_EQ(d.ChaineResultat, "12.50");
  EXPECT_EQ(d.ChaineNoteArrondie, "13.00");
  d.ResultatAffiche = "13.00";
  EXPECT_NE(d.DescriptionEnHTMLBody(true).find("class=\"complement resultat\">13.00<"),
            std::string::npos);
  // Now the displayed result differs from the rounded one. The result cell follows what is
  // displayed, 12.50, and the body asked for with true shows the computed 13.00 in red.
  d.ResultatAffiche = "12.50";
  EXPECT_NE(d.DescriptionEnHTMLBody(false).find("class=\"complement resultat\">12.50<"),
            std::string::npos);
  EXPECT_NE(d.DescriptionEnHTMLBody(true).find("<font style=\"color:Red\">13.00</font>"),
            std::string::npos);
}

}  // namespace
}  // namespace calvane
