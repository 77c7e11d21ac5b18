/*
 * Runs the calendar, period, alternation and relation stores together over one school year, along
 * with the queries that derive week sets from them. A fixture builds linked stores holding the
 * predefined rows, and its helpers add the rows each test needs and return their numbers. The
 * tests then check which creations are refused, what the lookups return, and which weeks count as
 * touched, closed or open. The last two tests call static functions that renumber weeks when the
 * start of the year moves, and pass them all their data as arguments.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"

namespace calvane {
namespace {

using essai::TGrilleEssai;

// Calendars, periods and relations over the test year (Monday 1 Sep 2025 to
// Friday 3 Jul 2026, Monday to Friday).
class Calendriers : public ::testing::Test {
 protected:
  // References are declared before the first row is created. The predefined rows must exist before
  // they are registered, because registration takes the number that Creer returns. Tests rely on
  // both: default relations, refused deletions and the fallback to the whole year use these
  // registered numbers.
  Calendriers() {
    FRelations->DeclarerReferencements();
    FVide = FAlternances->Creer(Alternance("vide", OCA_Vide));
    FH = FAlternances->Creer(Alternance("H", OCA_Pre_H));
    FAlternances->DefinirAlternancePredefinie(OCA_Vide, FVide);
    FAlternances->DefinirAlternancePredefinie(OCA_Pre_H, FH);
    FAnnee = Periode("Année", TypeDomaine::Plein(), OCPC_Pre_AnneeComplete);
    FPeriodes->DefinirPeriodeAnneeComplete(FAnnee);
  }
  // Builds the row without storing it, so a test can pass it to Creer and check that it is
  // refused.
  static TypeAlternance Alternance(std::string ACode, TypeOrigineCreationAlternance AOrigine) {
    TypeAlternance alternance;
    alternance.Code = std::move(ACode);
    alternance.OrigineCreation = AOrigine;
    return alternance;
  }
  uint32_t Periode(std::string ALibelle, TypeDomaine ADomaine,
                   TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur) {
    // Starts from the store's defaults, so fields not set here, such as the colour, keep their
    // initial values. Creer throws when the same weeks and label already exist.
    TypePeriodeCalendrier periode = FPeriodes->NouvelArticle();
    periode.Libelle = std::move(ALibelle);
    periode.DomainePeriode = ADomaine;
    periode.OrigineCreation = AOrigine;
    return FPeriodes->Creer(periode);
  }
  uint32_t Calendrier(TypeModeleCalendrier AModele, uint32_t ARang) {
    // The 0 is a placeholder: the caller must use the number Creer returns. The label is the same
    // each time, so calendars differ here by model and rank.
    return FCalendriers->Creer(TypeCalendrier{0, "cal", AModele, ARang});
  }
  // Calendar 0 is accepted and stands for no calendar, while alternation 0 is refused as an
  // invalid reference.
  uint32_t Relation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    TypeRelationAlternancePeriodeCalendrierCalendrier relation = FRelations->NouvelArticle();
    relation.NumeroAlternance = AAlternance;
    relation.NumeroPeriodeCalendrier = APeriode;
    relation.NumeroCalendrier = ACalendrier;
    return FRelations->Creer(relation);
  }

  // Declaration order matters from here on. FRelations and FRequetes receive the objects declared
  // above them, and C++ builds members in this order and destroys them in reverse, so those
  // objects are ready first and outlive their users.
  TGrilleEssai FGrille;
  std::unique_ptr<TXiAlternance> FAlternances = CreerPossede<TXiAlternance>();
  std::unique_ptr<TXiCalendrier> FCalendriers = CreerPossede<TXiCalendrier>();
  std::unique_ptr<TXiPeriodeCalendrier> FPeriodes = CreerPossede<TXiPeriodeCalendrier>();
  std::unique_ptr<TXiRelationAlternancePeriodeCalendrierCalendrier> FRelations =
      CreerPossede<TXiRelationAlternancePeriodeCalendrierCalendrier>(*FAlternances, *FCalendriers,
                                                                     *FPeriodes);
  TRequetesDomaines FRequetes{*FCalendriers,    *FPeriodes,      *FRelations,
                              *FGrille.FFeries, *FGrille.FAnnee, *FGrille.FGrille};
  // Lookups return 0 when they find no row, so 0 here means not created yet. These initialisers
  // run before the constructor body, which then stores the real numbers.
  uint32_t FVide = 0;
  uint32_t FH = 0;
  uint32_t FAnnee = 0;
};

TEST_F(Calendriers, OneCalendarPerModelButAnyNumberOfCustomOnes) {
  const uint32_t trimestres = Calendrier(Trimestriel, 1);
  EXPECT_THROW(Calendrier(Trimestriel, 2), EExceptionCreationImpossible);
  // Rank 2 is still free, since the refused quarterly calendar just above took nothing.
  const uint32_t perso1 = Calendrier(Personnalise, 2);
  Calendrier(Personnalise, 3);
  EXPECT_THROW(Calendrier(Semestriel, 3), EExceptionCreationImpossible);  // same rank
  EXPECT_EQ(FCalendriers->CalendrierDeModele(Trimestriel), trimestres);
  // Two custom calendars exist, but that model does not designate a single one, so the lookup
  // answers 0. The next line gives 0 for another reason: that creation failed.
  EXPECT_EQ(FCalendriers->CalendrierDeModele(Personnalise), 0u);
  EXPECT_EQ(FCalendriers->CalendrierDeModele(Semestriel), 0u);
  EXPECT_EQ(FCalendriers->PremierCalendrier(), trimestres);
  // Of the two remaining calendars, the one of rank 2 is returned, not the one of rank 3.
  EXPECT_EQ(FCalendriers->AutreCalendrier(trimestres), perso1);
  EXPECT_EQ(FCalendriers->CalendrierDeRang(2), perso1);
  EXPECT_EQ(FCalendriers->CalendrierDeRang(4), 0u);
  EXPECT_EQ(StrModeleCalendrier(Personnalise), "Personnalisé");
  // A value outside the known models gives an empty text, not an exception.
  EXPECT_EQ(StrModeleCalendrier(9), "");
}

TEST_F(Calendriers, PeriodsAreUniqueByWeeksAndLabelAndTheWholeYearStays) {
  const uint32_t t1 = Periode("T1", DomaineSemaines(1, 13));
  EXPECT_THROW(Periode("T1", DomaineSemaines(1, 13)), EExceptionCreationImpossible);
  // Uniqueness bears on the pair of weeks and label: the same weeks under another label are
  // accepted.
  EXPECT_NE(Periode("Trimestre 1", DomaineSemaines(1, 13)), 0u);
  EXPECT_FALSE(FPeriodes->ModificationAutorisee(FAnnee));
  EXPECT_FALSE(FPeriodes->SuppressionAutorisee(FAnnee));
  EXPECT_TRUE(FPeriodes->SuppressionAutorisee(t1));
  EXPECT_EQ(FPeriodes->NouvelArticle().Couleur, 0x0066CCu);
  EXPECT_EQ(FPeriodes->PeriodeDeDomaineEtLibelle(DomaineSemaines(1, 13), "T1"), t1);
  // Number 99 matches no period and is skipped, so the result holds the weeks of T1 alone.
  EXPECT_EQ(FPeriodes->DomaineDesPeriodes({t1, 99}), DomaineSemaines(1, 13));
  // Emptying the store must also forget the registered whole-year number, or it would point to a
  // row that is gone. FAnnee in the fixture keeps its old value and is no longer usable.
  FPeriodes->Vider();
  EXPECT_EQ(FPeriodes->PeriodeAnneeComplete(), 0u);
}

TEST_F(Calendriers, AlternationsPredefinedStayAndAreForgottenWhenEmptied) {
  EXPECT_FALSE(FAlternances->ModificationAutorisee(FH));
  EXPECT_TRUE(FAlternances->EstAlternancePredefinie(FH));
  // The origin is what clashes here, since the code differs. Weekly alternations below may share
  // an origin, so this limit does not hold for each origin.
  EXPECT_THROW(FAlternances->Creer(Alternance("H bis", OCA_Pre_H)), EExceptionCreationImpossible);
  FAlternances->Creer(Alternance("hebdo 1", OCA_Expl_Hebdo));
  EXPECT_NE(FAlternances->Creer(Alternance("hebdo 2", OCA_Expl_Hebdo)), 0u);
  const uint32_t a = FAlternances->Creer(Alternance("A", OCA_Utilisateur));
  EXPECT_TRUE(FAlternances->ArticleSupprimable(a));
  EXPECT_EQ(FAlternances->AlternanceDOrigine(OCA_Pre_H), FH);
  EXPECT_EQ(FAlternances->AlternanceDeCode("A"), a);
  EXPECT_EQ(FAlternances->CodeDAlternance(a), "A");
  EXPECT_EQ(FAlternances->NouvelArticle().ChoixFrequence, TypeChoixFrequencePlace{H});
  FAlternances->Vider();
  EXPECT_EQ(FAlternances->AlternancePredefinie(OCA_Pre_H), 0u);
}

TEST_F(Calendriers, RelationsGiveTheCalendarsPeriodsAndAlternations) {
  const uint32_t vide = Relation(FVide, FAnnee, 0);
  FRelations->DefinirRelationVide(vide);
  // The registered empty relation may be edited but not deleted.
  EXPECT_FALSE(FRelations->SuppressionAutorisee(vide));
  EXPECT_TRUE(FRelations->ModificationAutorisee(vide));
  const uint32_t cal = Calendrier(Trimestriel, 1);
  Relation(FH, FAnnee, cal);
  // While the calendar has just the whole year, modes 0 and 2 return it and mode 1 leaves it out.
  // Once T1 is attached, mode 0 returns T1 alone: the whole year is its fallback when there is no
  // other period.
  EXPECT_EQ(FRelations->PeriodesDeCalendrier(cal, 0), std::vector<uint32_t>{FAnnee});
  EXPECT_EQ(FRelations->PeriodesDeCalendrier(cal, 2), std::vector<uint32_t>{FAnnee});
  EXPECT_TRUE(FRelations->PeriodesDeCalendrier(cal, 1).empty());

  const uint32_t t1 = Periode("T1", DomaineSemaines(1, 13));
  const uint32_t a = FAlternances->Creer(Alternance("A", OCA_Utilisateur));
  Relation(a, t1, cal);
  EXPECT_EQ(FRelations->PeriodesDeCalendrier(cal, 0), std::vector<uint32_t>{t1});
  EXPECT_EQ(FRelations->AlternanceDePeriode(t1, cal), a);
  EXPECT_EQ(FRelations->DomaineDAlternance(a), DomaineSemaines(1, 13));
  // The 0 comes from the empty relation, which ties the whole year to no calendar. That second use
  // also keeps the whole year out of the exclusive periods of cal, leaving T1.
  EXPECT_EQ(FRelations->CalendriersDePeriode(FAnnee), (std::vector<uint32_t>{0, cal}));
  EXPECT_EQ(FRelations->PeriodesExclusivesDeCalendrier(cal), std::vector<uint32_t>{t1});
  // Repeating the same three numbers is a duplicate, whereas alternation 0 fails as a reference,
  // hence two exception types.
  EXPECT_THROW(Relation(a, t1, cal), EExceptionCreationImpossible);
  EXPECT_THROW(Relation(0, t1, cal), EExceptionReferencementInvalide);
  // The new row's defaults: the empty alternation over the whole year.
  EXPECT_EQ(FRelations->NouvelArticle().NumeroAlternance, FVide);
  EXPECT_EQ(FRelations->NouvelArticle().NumeroPeriodeCalendrier, FAnnee);
}

TEST_F(Calendriers, TouchedPeriodsCoverTheirWholeWeeks) {
  Periode("T1", DomaineSemaines(1, 13));
  Periode("T2", DomaineSemaines(14, 26));
  TypeDomaine resultat;
  // Touching no week gives no period, even though the whole-year period exists.
  FRequetes.DomaineDesPeriodesTouchees(TypeDomaine(), TRequetesDomaines::kSansCalendrier, resultat);
  EXPECT_TRUE(resultat.EstVide());
  FRequetes.DomaineDesPeriodesTouchees(DomaineSemaines(10, 10), TRequetesDomaines::kSansCalendrier,
                                       resultat);
  // Week 10 also lies in the whole-year period, which is not counted here, or the result would be
  // all 52 weeks.
  EXPECT_EQ(resultat, DomaineSemaines(1, 13));
  Periode("T3", DomaineSemaines(27, 52));
  FRequetes.DomaineDesPeriodesTouchees(DomaineSemaines(13, 27), TRequetesDomaines::kSansCalendrier,
                                       resultat);
  // Weeks 13 to 27 reach the last week of T1, all of T2 and the first week of T3. Their union, 1
  // to 13, 14 to 26 and 27 to 52, is the full year.
  EXPECT_EQ(resultat, TypeDomaine::Plein());
}

TEST_F(Calendriers, ClosedPeriodWeeksOfRanksBeyondTheThreeKeptAreEmpty) {
  Periode("T1", DomaineSemaines(1, 13));
  Periode("T2", DomaineSemaines(14, 26));
  const uint32_t cal1 = Calendrier(Trimestriel, 1);
  Calendrier(Semestriel, 2);
  const uint32_t cal5 = Calendrier(Personnalise, 5);
  FRequetes.SetSemainesPeriodesCloturees(1, DomaineSemaines(1, 5));
  FRequetes.SetSemainesPeriodesCloturees(2, DomaineSemaines(3, 8));
  FRequetes.SetSemainesPeriodesCloturees(5, DomaineSemaines(1, 52));  // no such rank: ignored
  EXPECT_TRUE(FRequetes.SemainesPeriodesCloturees(5).EstVide());
  for (uint32_t p : {FAnnee}) Relation(FH, p, cal1);
  TypeDomaine resultat;
  // Without a calendar, a week must be closed at each kept rank to be removed. Ranks 1 and 2 share
  // weeks 3 to 5, but rank 3 was never set and empties the intersection.
  FRequetes.DomaineDesPeriodesToucheesHorsCloture(TRequetesDomaines::kSansCalendrier,
                                                  DomaineSemaines(2, 2), resultat, true);
  // Rank 1 meets rank 2 and rank 3 (none kept): nothing is removed.
  EXPECT_EQ(resultat, DomaineSemaines(1, 13));
  FRequetes.DomaineDesPeriodesToucheesHorsCloture(cal5, DomaineSemaines(2, 2), resultat, true);
  EXPECT_TRUE(resultat.EstVide());  // a calendar without periods touches nothing
  FRequetes.DomaineDesPeriodesToucheesHorsCloture(cal1, DomaineSemaines(2, 2), resultat, true);
  // The one period of cal1 is the whole year, so week 2 touches all 52 weeks. Closed weeks 1 to 5
  // of its rank are then removed, including the week asked about, which leaves 6 to 52.
  EXPECT_EQ(resultat, TypeDomaine::Plein() - DomaineSemaines(1, 5));
}

TEST_F(Calendriers, AMondayHolidayLeavesItsWeekOpen) {
  // Wednesday of week 1 to Friday of week 40.
  FGrille.FAnnee->InitialiserDepuisDates(EncoderDate(2025, 9, 3), EncoderDate(2026, 6, 5), true);
  // The year starts on a Wednesday, but week 1 is counted from the Monday before. Friday 5 June
  // 2026 then falls in week 40, so weeks 41 to 52 lie outside the year and count as closed.
  ASSERT_EQ(FGrille.FAnnee->GetDateDebutPremiereSemaine(), EncoderDate(2025, 9, 1));
  FGrille.AjouterFerie(EncoderDate(2025, 11, 17), EncoderDate(2025, 11, 17), "lundi semaine 12");
  TypeDomaine fermees;
  FRequetes.DomaineSemainesFermees(fermees);
  EXPECT_EQ(fermees, DomaineSemaines(41, 52));
  // A whole week off closes it, once the cache is recomputed.
  FGrille.AjouterFerie(EncoderDate(2025, 12, 22), EncoderDate(2025, 12, 26), "Noël");
  FRequetes.DomaineSemainesFermees(fermees);
  // The new holiday is not visible yet: the query answers from its cache until the recomputation
  // below.
  EXPECT_EQ(fermees, DomaineSemaines(41, 52));
  // Reading the request also clears it, so the second call returns false until something asks
  // again.
  EXPECT_TRUE(FRequetes.ConsommerRecalcul());
  EXPECT_FALSE(FRequetes.ConsommerRecalcul());
  TypeDomaine ancien;
  FRequetes.ActualiserDomaineSemainesFermees(ancien, fermees);
  EXPECT_TRUE(ancien.EstVide());
  // 22 December is 112 days after 1 September, and 112 / 7 + 1 is week 17. Its five working days
  // are off, unlike week 12, which lost just its Monday.
  EXPECT_EQ(fermees, DomaineSemaines(41, 52) + DomaineSemaines(17, 17));
  // Weeks 15 to 18 are four weeks, less closed week 17.
  EXPECT_EQ(FRequetes.NombreSemainesOuvertes(DomaineSemaines(15, 18)), 3);
}

TEST_F(Calendriers, MovingTheYearByOneWeekMovesTheFortnights) {
  TypeDomaine q1;
  TypeDomaine q2;
  // q1 takes the even weeks and q2 the odd ones. Moving the start one week earlier lowers each
  // number by one, so the sets swap parity: week 2 of q1 becomes week 1 and week 3 of q2 becomes
  // week 2.
  for (int32_t semaine = 2; semaine <= 40; semaine += 2) q1.AjouterSemaine(semaine);
  for (int32_t semaine = 1; semaine <= 40; semaine += 2) q2.AjouterSemaine(semaine);
  const TypeDomaine hebdo = DomaineSemaines(1, 40);
  TypeDomaine o1;
  TypeDomaine o2;
  TRequetesDomaines::DecalerDomainesQuinzaines(1, DomaineSemaines(45, 52), hebdo, q1, q2, q1, q2,
                                               o1, o2);
  EXPECT_TRUE(o1.Contient(1));
  EXPECT_TRUE(o2.Contient(2));
  EXPECT_FALSE(o1.Contient(2));
  // The weeks after the old last one go on alternating up to the last open week.
  EXPECT_TRUE(o1.Contient(41) != o2.Contient(41));
  EXPECT_FALSE(o1.Contient(45) || o2.Contient(45));
  EXPECT_TRUE(o1.EstDisjoint(o2));
}

struct TCasDecalageFrequences {
  // A positive shift means an earlier start: week w becomes w - Decalage, and results outside 1 to
  // 52 are dropped. With -1, week 51 becomes 52 and week 52 leaves the year.
  int32_t Decalage;
  // Numbered in the new year, after the shift. With a shift of 1 and holiday week 2, old week 3
  // lands on 2 and is lost, while old week 5 becomes 4.
  TypeDomaine Feriees;
  TypeDomaine A;
  TypeDomaine B;
  TypeDomaine AttenduesA;
  TypeDomaine AttenduesB;
};

TEST(DecalageFrequences, EachFrequencyMovesByTheShiftAndLosesTheNewBankHolidayWeeks) {
  // Builds sets with gaps, which DomaineSemaines cannot do in one call since it takes a first and
  // a last week.
  const auto semaines = [](std::initializer_list<int32_t> ASemaines) {
    TypeDomaine domaine;
    for (const int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
    return domaine;
  };
  const std::vector<TCasDecalageFrequences> cas = {
      // An earlier start: week 3 becomes week 1, week 1 and 2 leave the year.
      {2, {}, semaines({1, 3, 5}), semaines({2, 4, 6}), semaines({1, 3}), semaines({2, 4})},
      // A later start moves the weeks up; the last weeks leave the year.
      {-1, {}, semaines({1, 52}), semaines({2, 51}), semaines({2}), semaines({3, 52})},
      // A week landing on a new bank-holiday week is lost, the others keep their frequency.
      {1, semaines({2}), semaines({3, 5}), semaines({4, 6}), semaines({4}), semaines({3, 5})},
      {0, semaines({5}), semaines({5, 7}), semaines({6}), semaines({7}), semaines({6})},
  };
  for (const TCasDecalageFrequences& c : cas) {
    // The outputs start with weeks absent from the expected results, so the comparison fails if
    // the function adds to them instead of replacing their content.
    TypeDomaine a = semaines({40});
    TypeDomaine b = semaines({41});
    TRequetesDomaines::DecalerDomainesFrequences(c.Decalage, c.Feriees, c.A, c.B, a, b);
    // The four cases use different shifts, so printing the shift is enough to identify the failing
    // one.
    EXPECT_EQ(a, c.AttenduesA) << c.Decalage;
    EXPECT_EQ(b, c.AttenduesB) << c.Decalage;
  }
}

}  // namespace
}  // namespace calvane
