/*
 * Checks how a school year derives its weeks, frequencies and grading periods from two dates and
 * the grid's first weekday, and how it records, replays, copies and reads back its values. The
 * fixture prepares a grid, builds a year on it, sets the dates and only then attaches transactions
 * and persistence. Tests then change the year through its setters and read either the derived
 * values or the list of recorded modifications. The free functions that share weeks out between
 * frequencies are tested without the fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/serialisation/Flux.h"
#include "foundation/tests/base/BaseEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"

namespace calvane {
namespace {

using namespace essai;

class TPublisherEssai : public TPublisherParametresBase {
 public:
  bool EvenementsInhibes() override { return false; }
};

// Builds a week set from ADebut to AFin, taking one week in APas: Semaines(1, 35, 2) holds 1, 3, 5
// and so on to 35. APas must be above zero, since the loop ends only by passing AFin; an AFin
// below ADebut gives an empty set.
TypeDomaine Semaines(int32_t ADebut, int32_t AFin, int32_t APas = 1) {
  TypeDomaine domaine;
  for (int32_t s = ADebut; s <= AFin; s += APas) domaine.AjouterSemaine(s);
  return domaine;
}

class ParametresAnnee : public ::testing::Test {
 protected:
  void SetUp() override {
    FGrille->InitialiserValeursParDefaut();
    FGrille->SetPublisher(&FPublisher);
    // The year is built on the grid by reference, so the grid gets its default values and its
    // publisher first.
    FAnnee = CreerPossede<TParametresAnnee>(*FGrille);
    FAnnee->SetPublisher(&FPublisher);
    // 1 Sep 2014 is a Monday: a year of 36 weeks.
    FAnnee->InitialiserDepuisDates(EncoderDate(2014, 9, 1), EncoderDate(2015, 5, 9), true);
    // Attached after the dates are set, so that the modifications a test counts are those of its
    // own calls and not those of this preparation.
    FAnnee->SetBaseTrans(FBaseTrans);
    FAnnee->SetPersistance(FPersistance);
  }

  TRef<TBaseTransEssai> FBaseTrans = Creer<TBaseTransEssai>();
  TRef<TPersistanceEssai> FPersistance = Creer<TPersistanceEssai>();
  // Declared before the grid and the year, which both receive its address, so it is destroyed
  // after them.
  TPublisherEssai FPublisher;
  std::unique_ptr<TParametresGrille> FGrille = CreerPossede<TParametresGrille>();
  // Empty until SetUp runs. As the last member it is destroyed first, while the grid it was built
  // on still exists.
  std::unique_ptr<TParametresAnnee> FAnnee;
};

TEST_F(ParametresAnnee, DefaultsOfAThirtySixWeekYear) {
  EXPECT_EQ(FAnnee->GetNumeroDerniereSemaine(), 36u);
  EXPECT_EQ(FAnnee->GetDomaineAnneeScolaire(), Semaines(1, 36));
  EXPECT_EQ(FAnnee->GetDomaineFrequence(H), Semaines(1, 36));
  // The alternation starts with QZ1 in week 1, which gives it the odd weeks and QZ2 the even ones,
  // while H holds both.
  EXPECT_EQ(FAnnee->GetDomaineFrequence(QZ1), Semaines(1, 35, 2));
  EXPECT_EQ(FAnnee->GetDomaineFrequence(QZ2), Semaines(2, 36, 2));
  EXPECT_EQ(FAnnee->GetCouleurFrequence(QZ1), 3718890);
  EXPECT_EQ(FAnnee->GetNombreSemaines(), 36u);
  EXPECT_EQ(FAnnee->GetAnneeScolaire(), "2014-2015");
  // d = 250 days: a quarter is 62, a half 125.
  const TDateTime premiere = EncoderDate(2014, 9, 1);
  // 250 / 4 = 62.5 is cut to 62 whole days, and the second trimester ends at twice that, 124, one
  // day before the first semester at 125. The third has no length of its own: it ends with the
  // year.
  EXPECT_EQ(FAnnee->GetDateFinPeriodeNotation(PremierTrimestre), premiere + 62);
  EXPECT_EQ(FAnnee->GetDateFinPeriodeNotation(SecondTrimestre), premiere + 124);
  EXPECT_EQ(FAnnee->GetDateFinPeriodeNotation(PremierSemestre), premiere + 125);
  EXPECT_EQ(FAnnee->GetDateFinPeriodeNotation(TroisiemeTrimestre), FAnnee->GetDerniereDate());
  // Week 40 lies past the last week, 36, so it is in neither alternating set and H is the answer.
  EXPECT_EQ(FAnnee->FrequenceDeSemaine(40), H);
}

TEST_F(ParametresAnnee, WeekOneStartsOnTheGridsFirstWeekday) {
  const TDateTime mercredi = EncoderDate(2014, 9, 3);
  FAnnee->SetPremiereDate(mercredi);
  // The first date may fall inside a week: from Wednesday 3 September, week 1 still goes back two
  // days to Monday.
  EXPECT_EQ(FAnnee->GetDateDebutPremiereSemaine(), mercredi - 2);
  EXPECT_EQ(FAnnee->GetDateFinDerniereSemaine(), EncoderDate(2015, 5, 10));  // a Sunday

  // Default dates move to the first weekday unless they come from the holidays.
  auto annee = CreerPossede<TParametresAnnee>(*FGrille);
  annee->InitialiserDepuisDates(mercredi, mercredi + 363, false);
  // With false the Wednesday moves on to Monday 8 September, 5 days later; with true, below, it
  // stays where it is.
  EXPECT_EQ(annee->GetPremiereDate(), mercredi + 5);
  annee->InitialiserDepuisDates(mercredi, mercredi + 300, true);
  EXPECT_EQ(annee->GetPremiereDate(), mercredi);
}

TEST_F(ParametresAnnee, NewBaseTakesItsDatesFromTheHolidays) {
  auto annee = CreerPossede<TParametresAnnee>(*FGrille);
  std::string erreur;
  // The flag asks for the holidays, so both dates come from the XML file of the test data and
  // erreur must stay empty.
  annee->InitialiserParDefautPourAnnee(2014, true, std::string(CALVANE_TEST_DATA) + "/vacances.xml",
                                       erreur);
  EXPECT_EQ(annee->GetPremiereDate(), EncoderDate(2014, 9, 1));
  EXPECT_EQ(annee->GetDerniereDate(), EncoderDate(2015, 7, 4));
  EXPECT_TRUE(erreur.empty());
  // Without holidays: 1 September 2015 (a Tuesday) moves to the Monday after.
  annee->InitialiserParDefautPourAnnee(2015, false, "", erreur);
  EXPECT_EQ(annee->GetPremiereDate(), EncoderDate(2015, 9, 7));
  // 52 weeks are 364 days, so the last day is the first one plus 363, a Sunday.
  EXPECT_EQ(annee->GetDerniereDate(), EncoderDate(2015, 9, 7) + 363);
}

TEST_F(ParametresAnnee, LongOrInvertedYearsAreCutToFiftyTwoWeeksAndRecorded) {
  for (int32_t decalage : {400, -10}) {
    SCOPED_TRACE(decalage);
    // Both passes share one persistence object; without this the second would also count the
    // records of the first.
    FPersistance->FModifications.clear();
    FAnnee->SetDerniereDate(FAnnee->GetPremiereDate() + decalage);
    // Counted from the start of week 1, not from the date asked for, so 400 days too many and 10
    // days too few end on the same day.
    const TDateTime fin = FAnnee->GetDateDebutPremiereSemaine() + 363;
    EXPECT_EQ(FAnnee->GetDateFinDerniereSemaine(), fin);
    EXPECT_EQ(FAnnee->GetDerniereDate(), fin);
    EXPECT_EQ(FAnnee->GetNumeroDerniereSemaine(), 52u);
    // Weeks 1 to 52 fill the whole set, hence the comparison with Plein().
    EXPECT_EQ(FAnnee->GetDomaineAnneeScolaire(), TypeDomaine::Plein());
    ASSERT_EQ(FPersistance->FModifications.size(), 2u);
    // The date is the second of the two records, and a replay finds its value by this parameter
    // name.
    EXPECT_EQ(FPersistance->FModifications[1].Indice, 4);
    EXPECT_EQ(FPersistance->FModifications[1].Parametres[0]->GetNom(), "ADerniereDate");
  }
}

TEST_F(ParametresAnnee, FollowsTheGridsFirstWeekday) {
  TRef<ITransactionBase> t;
  // The change of weekday has to happen inside a transaction for the Rollback below to undo it.
  // SetUp attaches only the year to FBaseTrans, and it is the year's week start that is checked.
  FBaseTrans->CreerTransaction(false, t);
  FGrille->SetPremierJourSemaine(1);  // Sunday
  // The week start moves back to the Sunday on or before the first date, not forward to the next
  // one.
  EXPECT_EQ(FAnnee->GetDateDebutPremiereSemaine(), EncoderDate(2014, 8, 31));
  t->Rollback();
  EXPECT_EQ(FAnnee->GetDateDebutPremiereSemaine(), EncoderDate(2014, 9, 1));
}

TEST_F(ParametresAnnee, WeeksOfDates) {
  bool valide;
  // 10 September is 9 days after the start: 9 / 7 gives 1 full week, hence week 2. Dates outside
  // the year still get a number, the nearest end (1 or 36), so callers must read valide to tell
  // the two cases apart.
  EXPECT_EQ(FAnnee->NumeroSemaineDeDate(EncoderDate(2014, 9, 10), valide), 2);
  EXPECT_TRUE(valide);
  EXPECT_EQ(FAnnee->NumeroSemaineDeDate(EncoderDate(2015, 8, 1), valide), 36);
  EXPECT_FALSE(valide);
  EXPECT_EQ(FAnnee->NumeroSemaineDeDate(EncoderDate(2014, 8, 1), valide), 1);
  EXPECT_FALSE(valide);
  // Weeks count from 1; for week 0 the answer is the date 0.
  EXPECT_EQ(FAnnee->DateDebutSemaine(0), 0);
  EXPECT_EQ(FAnnee->DateFinSemaine(2), EncoderDate(2014, 9, 14));
  TDateTime debut, fin;
  // An empty set still fills both bounds, with the last date of the year, so neither is left
  // uninitialised.
  FAnnee->BornesDomaine(TypeDomaine::Vide(), debut, fin);
  EXPECT_EQ(debut, FAnnee->GetDerniereDate());
  EXPECT_EQ(fin, FAnnee->GetDerniereDate());
  FAnnee->BornesDomaine(Semaines(2, 3), debut, fin);
  EXPECT_EQ(debut, EncoderDate(2014, 9, 8));
  EXPECT_EQ(fin, EncoderDate(2014, 9, 21));
}

TEST_F(ParametresAnnee, WeekSetsAreRecordedAsTheirWord) {
  FAnnee->SetDomaineFrequence(QZ1, Semaines(3, 4));
  ASSERT_EQ(FPersistance->FModifications.size(), 1u);
  const auto& p = FPersistance->FModifications[0].Parametres;
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]->GetNom(), "AFrequencePlaceDomaineFrequence");
  EXPECT_EQ(p[1]->GetNom(), "ADomaineFrequence");
  TDictionnaireParametres dictionnaire;
  for (const auto& parametre : p) dictionnaire.Ajouter(parametre);
  // Week n is bit n of the word: weeks 3 and 4 give 8 + 16 = 24, which is 0x18. Bit 0 stands for
  // no week.
  EXPECT_EQ(dictionnaire.GetInt64("ADomaineFrequence"), 0x18);
  auto autre = CreerPossede<TParametresAnnee>(*FGrille);
  // Replays the change on a second year: index 0 selects the week set of a frequency, and the
  // values are looked up in the dictionary by name.
  autre->AppliquerModification(0, dictionnaire);
  EXPECT_EQ(autre->GetDomaineFrequence(QZ1), Semaines(3, 4));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(FrequencesAnnee, AlternationOfWeeks) {
  EXPECT_EQ(AutreFrequence(H), QZ1);
  EXPECT_EQ(AutreFrequence(QZ1), QZ2);

  // H = 1..10 alternating, week 10 in QZ2: new weeks 11 and 12 both look
  // back at week 10 only, so both go to QZ1.
  TypeDomainesFrequences domaines;
  // The second argument holds the weeks to leave out, so the full set less 1 to 10 leaves 1 to 10
  // in use.
  DomainesFrequencesParDefaut(domaines, TypeDomaine::Plein() - Semaines(1, 10));
  EXPECT_TRUE(domaines[QZ2].Contient(10));
  AjouterSemainesAuxFrequences(domaines, Semaines(11, 12));
  EXPECT_EQ(domaines[QZ1] * Semaines(11, 12), Semaines(11, 12));
  EXPECT_EQ(domaines[H], Semaines(1, 12));

  // Week 3 moved to QZ2, the weeks after it alternate again; excluded week
  // 5 keeps its frequency and the alternation goes on past it.
  DomainesFrequencesParDefaut(domaines, TypeDomaine::Plein() - Semaines(1, 8));
  AffecterFrequenceSemaine(domaines, 3, QZ2, Semaines(5, 5), true);
  // Starting from odd weeks in QZ1: 3 goes to QZ2, 4 to QZ1, 5 is passed over and keeps QZ1, 6
  // goes to QZ2, 7 to QZ1 and 8 to QZ2.
  EXPECT_EQ(domaines[QZ2] * Semaines(1, 8), Semaines(2, 3) + Semaines(6, 6) + Semaines(8, 8));
  EXPECT_EQ(domaines[QZ1] * Semaines(1, 8), Semaines(1, 1) + Semaines(4, 5) + Semaines(7, 7));
  // Naming an excluded week directly changes nothing either.
  AffecterFrequenceSemaine(domaines, 5, QZ2, Semaines(5, 5), false);
  EXPECT_TRUE(domaines[QZ1].Contient(5));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The 2014 year of the fixture: Monday 1 Sep 2014 to Saturday 9 May 2015;
// the first trimester ends on 2 Nov, the second on 3 Jan, the first semester on 4 Jan.
TEST_F(ParametresAnnee, DateOperationsOfTheYear) {
  auto d = [](int32_t a, int32_t m, int32_t j) { return EncoderDate(a, m, j); };
  struct Cas {
    const char* nom;
    TDateTime obtenu, attendu;
  };
  const TParametresAnnee& an = *FAnnee;
  // All results are computed while this table is built; the loop only compares them, and the trace
  // names the failing row. A period's end date still belongs to it: 2 November is in trimester 1
  // and 3 November in trimester 2, yet the start given for trimester 2 is that same 2 November.
  // Semesters do the same around 4 January.
  const Cas cas[] = {
      {"bounded before", an.DateBorneeDansAnnee(d(2014, 8, 1)), d(2014, 9, 1)},
      {"bounded after", an.DateBorneeDansAnnee(d(2015, 6, 1)), d(2015, 5, 9)},
      {"bounded inside", an.DateBorneeDansAnnee(d(2014, 10, 10)), d(2014, 10, 10)},
      {"last working day of week 1", an.DateDernierJourOuvreSemaine(1), d(2014, 9, 6)},
      {"last working day of week 0", an.DateDernierJourOuvreSemaine(0), 0},
      {"current week start", an.DebutSemaineCourante(d(2014, 9, 10)), d(2014, 9, 8)},
      {"current week end", an.FinSemaineCourante(d(2014, 9, 10)), d(2014, 9, 14)},
      {"previous week start", an.DebutSemainePrecedente(d(2014, 9, 10)), d(2014, 9, 1)},
      {"previous week end", an.FinSemainePrecedente(d(2014, 9, 10)), d(2014, 9, 7)},
      {"previous week kept in the year", an.DebutSemainePrecedente(d(2014, 9, 3)), d(2014, 9, 1)},
      {"month start", an.DebutMoisCourant(d(2014, 10, 15)), d(2014, 10, 1)},
      {"month start before the year", an.DebutMoisCourant(d(2014, 8, 15)), d(2014, 9, 1)},
      {"month start after the year", an.DebutMoisCourant(d(2015, 7, 1)), d(2015, 5, 1)},
      {"month end", an.FinMoisCourant(d(2014, 10, 15)), d(2014, 10, 31)},
      {"month end in December", an.FinMoisCourant(d(2014, 12, 10)), d(2014, 12, 31)},
      {"month end cut by the year", an.FinMoisCourant(d(2015, 5, 20)), d(2015, 5, 9)},
      {"month of a date", an.DebutMoisDeDate(d(2014, 11, 20)), d(2014, 11, 1)},
      {"trimester 1", an.DebutTrimestreDeDate(d(2014, 11, 2)), d(2014, 9, 1)},
      {"trimester 2", an.DebutTrimestreDeDate(d(2014, 11, 3)), d(2014, 11, 2)},
      {"trimester 2 end", an.DebutTrimestreDeDate(d(2015, 1, 3)), d(2014, 11, 2)},
      {"trimester 3", an.DebutTrimestreDeDate(d(2015, 2, 1)), d(2015, 1, 3)},
      {"trimester after the year", an.DebutTrimestreDeDate(d(2015, 5, 9)), d(2015, 1, 3)},
      {"semester 1", an.DebutSemestreDeDate(d(2015, 1, 4)), d(2014, 9, 1)},
      {"semester 2", an.DebutSemestreDeDate(d(2015, 1, 5)), d(2015, 1, 4)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.obtenu, c.attendu);
  }
  EXPECT_EQ(an.NumeroSemaineAujourdhui(d(2014, 9, 10)), 2);
  // A day after the year gives the last week, with no flag to report it.
  EXPECT_EQ(an.NumeroSemaineAujourdhui(d(2016, 1, 1)), 36);
  EXPECT_EQ(an.TexteAnneesCiviles("Année"), "Année 2014-2015");
  EXPECT_EQ(an.TexteAnneesCiviles(""), "2014-2015");
  EXPECT_EQ(an.AnneeDeRentreeDeDate(d(2015, 3, 1)), 2014);
  EXPECT_EQ(an.AnneeDeRentreeDeDate(d(2014, 10, 1)), 2014);
  // 1 June 2015 comes after the last day, 9 May, so it counts towards the school year that starts
  // in 2015.
  EXPECT_EQ(an.AnneeDeRentreeDeDate(d(2015, 6, 1)), 2015);
}

TEST_F(ParametresAnnee, WeekSetsAndDateIntervals) {
  // Months from September on belong to 2014, the earlier ones to 2015.
  auto d = [](int32_t m, int32_t j) { return EncoderDate(m >= 9 ? 2014 : 2015, m, j); };
  TypeDomaine semaines;
  for (int32_t s : {1, 2, 5}) semaines.AjouterSemaine(s);
  // Neighbouring weeks 1 and 2 merge into one interval, and the gap before week 5 opens a second
  // one.
  const TTableauIntervalDateTime attendus = {CreerIntervalle(d(9, 1), d(9, 14)),
                                             CreerIntervalle(d(9, 29), d(10, 5))};
  EXPECT_EQ(FAnnee->IntervallesDatesDomaine(semaines), attendus);
  EXPECT_TRUE(FAnnee->IntervallesDatesDomaine(TypeDomaine()).empty());
  const TypeDateEffet effet = FAnnee->DateEffetDomaine(Semaines(2, 3));
  EXPECT_EQ(effet.DebutDateEffet, d(9, 8));
  EXPECT_EQ(effet.FinDateEffet, d(9, 21));
  TypeDomaine attendu;
  attendu.AjouterSemaine(1);
  attendu.AjouterSemaine(5);
  // A week touched by part of an interval counts whole: 29 September is 28 days after the start,
  // so 28 / 7 + 1 = 5.
  EXPECT_EQ(FAnnee->DomaineDIntervalles(
                {CreerIntervalle(d(9, 1), d(9, 3)), CreerIntervalle(d(9, 29), d(9, 30))}),
            attendu);
}

TEST_F(ParametresAnnee, CopyTakesEveryValueAndRecordsNothing) {
  auto copie = CreerPossede<TParametresAnnee>(*FGrille);
  // Attached before the copy, so that a copy made through recording setters would show up in the
  // list checked at the end.
  copie->SetPersistance(FPersistance);
  copie->CopierDe(*FAnnee);
  EXPECT_EQ(copie->GetDomainesFrequences(), FAnnee->GetDomainesFrequences());
  EXPECT_EQ(copie->GetDerniereDate(), FAnnee->GetDerniereDate());
  EXPECT_EQ(copie->GetDateFinDerniereSemaine(), FAnnee->GetDateFinDerniereSemaine());
  EXPECT_EQ(copie->GetAnneeScolaire(), "2014-2015");
  EXPECT_TRUE(FPersistance->FModifications.empty());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Dates outside the years 1 to 9999 (or not numbers) cannot be turned into
// days: the setters, hence the replay, and the stored record refuse them.
TEST_F(ParametresAnnee, DatesBeyondTheCalendarAreRefused) {
  for (double date : {1e300, -1e9, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(date);
    EXPECT_THROW(FAnnee->SetPremiereDate(date), ERangeError);
    EXPECT_THROW(FAnnee->SetDerniereDate(date), ERangeError);
  }
  // Writes a valid year, overwrites its first date in the bytes and reads the result into a new
  // year.
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  Serialiser(TFSElements::Format(), FAnnee.get(), f);
  std::string octets(flux.Octets());
  // The first date follows three week sets, three colours and a flag.
  octets.replace(3 * 8 + 3 * 4 + 1, 8, std::string("\x00\x00\x00\x00\x00\x00\xF0\x7F", 8));
  TMemoryStream lu(octets);
  TBinaryFormatter lecteur(lu);
  auto annee = CreerPossede<TParametresAnnee>(*FGrille);
  EXPECT_THROW(Deserialiser(TFSPersistanceParametresBase::Format(), annee.get(), lecteur),
               ERangeError);
}

}  // namespace
}  // namespace calvane
