/*
 * Tests the questions TRequetesCours answers about courses: week counts, week sets, dates,
 * anomalies and fit with a calendar. A fixture fills the tables, then builds the query objects
 * over those same tables, so a row created or modified in a test shows in the next answer. Small
 * helpers create courses, periods and resource links; each test sets up its case with them, asks,
 * and compares week sets or codes. GoogleTest builds a new fixture for each test, so changes to
 * the year or to closed weeks do not carry over. The last test checks the keyed week sets of
 * TDomainePar without the fixture.
 */
#include <gtest/gtest.h>

#include "foundation/temps/CustomTime.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/DomainePar.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Both bounds are included, so SemainesCours(5, 5) is the single week 5.
TypeDomaine SemainesCours(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// Courses of a calendar of three terms over the test year.
class RequetesCours : public ::testing::Test {
 protected:
  // Order matters here: the OCA_Vide row must be registered before its number is read back for the
  // period links, and the calendar must exist before the periods are tied to it.
  RequetesCours() {
    auto& alternances = FBase->Table<TXiAlternance>();
    // Creer returns the number of the new row, which is registered at once as the predefined one.
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& modalites = FBase->Table<TXiModalite>();
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = FBase->Table<TXiPonderation>();
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    FCalendrier = FBase->Table<TXiCalendrier>().Creer(TypeCalendrier{0, "cal", {}, 1});
    const uint32_t vide = alternances.AlternancePredefinie(OCA_Vide);
    // The terms are 1 to 14, 15 to 28 and 29 to 52, with no gap or overlap. Many expected values
    // rest on these bounds, so moving one changes results such as 1 to 28 or 15 to 28 further
    // down.
    for (auto [debut, fin] : {std::pair{1, 14}, {15, 28}, {29, 52}}) {
      TypePeriodeCalendrier periode = FPeriodes.NouvelArticle();
      periode.Libelle = "T" + std::to_string(debut);
      periode.DomainePeriode = SemainesCours(debut, fin);
      // A period belongs to the calendar through this relation row, not through a field of its
      // own. The period is created inside the braces so that its new number goes straight into the
      // link.
      FRelationsCalendrier.Creer(
          {0, OCRAPCC_Utilisateur, vide, FPeriodes.Creer(periode), FCalendrier});
    }
  }
  // Returns the number of a new course lasting two slots, possible in weeks 1 to 52 of the
  // three-term calendar. State and placed weeks stay as NouvelArticle gives them, so a test that
  // needs a placed course must set them itself.
  uint32_t Cours(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0,
                 TypeGenrePeriode APeriode = SemaineAB) {
    TypeCours cours = FTable.NouvelArticle();
    cours.Parente = AParente;
    cours.NumeroCoursPere = APere;
    cours.Periode = APeriode;
    cours.Duree = 2;
    cours.DomainePotentiel = SemainesCours(1, 52);
    cours.NumeroCalendrier = FCalendrier;
    return FTable.Creer(cours);
  }
  // Odd weeks make fortnight 1 and even ones fortnight 2; the odd weeks are answered.
  TypeDomaine QuinzainesImpairesPaires() {
    TypeDomaine impaires;
    TypeDomaine paires;
    // Splits the 52 weeks into 26 odd and 26 even ones.
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      (semaine % 2 ? impaires : paires).AjouterSemaine(semaine);
    // This changes the year object the queries were built on, so it has to run before the question
    // that depends on fortnights.
    FGrille.FAnnee->SetDomaineFrequence(1, impaires);
    FGrille.FAnnee->SetDomaineFrequence(2, paires);
    return impaires;
  }
  // One more period of the test calendar.
  void AjouterPeriode(const std::string& ALibelle, const TypeDomaine& ASemaines) {
    // The new period may overlap the three terms; the tests add one inside weeks 1 to 14 next to
    // the first term.
    TypePeriodeCalendrier periode = FPeriodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.DomainePeriode = ASemaines;
    FRelationsCalendrier.Creer({0, OCRAPCC_Utilisateur,
                                FBase->Table<TXiAlternance>().AlternancePredefinie(OCA_Vide),
                                FPeriodes.Creer(periode), FCalendrier});
  }
  // Ties a resource to a course for the given weeks. Tests pass teacher and room numbers without
  // creating rows for them; what counts is which numbers are linked and when.
  void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
            const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource lien = FRelations.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ANumero;
    lien.DomaineRelation = ADomaine;
    FRelations.Creer(lien);
  }

  // Members are initialised in the order they are declared. FGrille and FBase must come before the
  // references and query objects that use them, and FDomaines and FPlaces before FRequetes.
  essai::TGrilleEssai FGrille;
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  // A reference into FBase, not a copy: it is valid as long as FBase lives.
  TXiCours& FTable = FBase->Table<TXiCours>();
  TXiRelationCoursRessource& FRelations = FBase->Table<TXiRelationCoursRessource>();
  TXiPeriodeCalendrier& FPeriodes = FBase->Table<TXiPeriodeCalendrier>();
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelationsCalendrier =
      FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  TRequetesDomaines FDomaines{FBase->Table<TXiCalendrier>(),
                              FPeriodes,
                              FRelationsCalendrier,
                              *FGrille.FFeries,
                              *FGrille.FAnnee,
                              *FGrille.FGrille};
  TRequetesPlaces FPlaces{*FGrille.FFeries, *FGrille.FLibelles, *FGrille.FGrille, *FGrille.FAnnee};
  // Receives the very FDomaines of the fixture, which is why closed weeks set on FDomaines in a
  // test change the answers given here.
  TRequetesCours FRequetes{FBase->Table<TXiClasse>(),
                           FBase->Table<TXiPartieDeClasse>(),
                           FBase->Table<TXiSalle>(),
                           FRelationsCalendrier,
                           FBase->Table<TXiCalendrier>(),
                           FPeriodes,
                           FRelations,
                           FTable,
                           FBase->Table<TXiMatiere>(),
                           *FGrille.FGrille,
                           *FGrille.FAnnee,
                           FDomaines,
                           FPlaces};
  // This initialiser runs before the constructor body, which then stores the real number.
  uint32_t FCalendrier = 0;
};

// Nine potential weeks give 5 for a single fortnight (4.5 rounded up) and 9 for SemaineAB. Once
// the state is Pose or Impose, the two weeks of DomaineCours are counted as they are, without
// halving.
TEST_F(RequetesCours, AnUnplacedCourseOfOneFortnightCountsHalfItsWeeksRoundedUp) {
  TypeCours cours;
  cours.DomainePotentiel = SemainesCours(1, 9);
  cours.DomaineCours = SemainesCours(1, 2);
  struct {
    TypeGenrePeriode Periode;
    TypeEtatCours Etat;
    int32_t Semaines;
  } cas[] = {{SemaineA, EnEchec, 5},
             {SemaineQ, APoser, 5},
             {SemaineAB, EnEchec, 9},
             {SemaineA, Pose, 2},
             {SemaineB, Impose, 2}};
  for (const auto& c : cas) {
    cours.Periode = c.Periode;
    cours.Etat = c.Etat;
    EXPECT_EQ(FRequetes.NombreSemainesDeCours(cours, SemainesCours(1, 52)), c.Semaines)
        << int(c.Periode) << " " << int(c.Etat);
  }
  // The loop leaves the course in state Impose, placed in weeks 1 and 2. Weeks 3 to 52 miss both,
  // hence 0, although they meet the potential weeks.
  EXPECT_EQ(FRequetes.NombreSemainesDeCours(cours, SemainesCours(3, 52)), 0);
}

TEST_F(RequetesCours, ATeacherChangeInTheThirdTermGivesTwoWeekSets) {
  const uint32_t cours = Cours();
  Lien(cours, Professeur, 1, SemainesCours(1, 28));
  Lien(cours, Professeur, 2, SemainesCours(29, 52));
  // The room is linked all year, so it adds no cut; the split comes from the teachers alone,
  // between weeks 28 and 29.
  Lien(cours, Salle, 3, SemainesCours(1, 52));
  const std::vector<TypeDomaine> domaines =
      FRequetes.DomainesParRessources(cours, SemainesCours(1, 52));
  ASSERT_EQ(domaines.size(), 2u);
  // The order of the two sets is left open: their union must be the whole year and one of them
  // must be the first teacher's weeks.
  EXPECT_EQ(domaines[0] + domaines[1], SemainesCours(1, 52));
  EXPECT_TRUE(domaines[0] == SemainesCours(1, 28) || domaines[1] == SemainesCours(1, 28));
  // Not a normal course: one week set.
  TypeCours annule = FTable.Donnees(cours);
  // Donnees is copied into a local row here, so the change reaches the queries only through
  // Modifier.
  annule.StatutCours = EnseignementAnnule;
  FTable.Modifier(cours, annule);
  EXPECT_EQ(FRequetes.DomainesParRessources(cours, SemainesCours(1, 10)),
            std::vector<TypeDomaine>{SemainesCours(1, 10)});
  // An unknown number gives an empty list here, whereas AnomalieCoursPere throws for it.
  EXPECT_TRUE(FRequetes.DomainesParRessources(999, SemainesCours(1, 10)).empty());
}

TEST_F(RequetesCours, AFatherIsJudgedOnItselfAndItsChildren) {
  const uint32_t pere = Cours(CoursPere);
  const uint32_t a = Cours(CoursFils, pere), b = Cours(CoursFils, pere);
  const TypeDomaine annee = SemainesCours(1, 52);
  // Code 1: the course asked about is a child, not a father.
  EXPECT_EQ(FRequetes.AnomalieCoursPere(a, annee), 1);
  Lien(a, Professeur, 1, annee);
  // At this point child b and the father itself still have no teacher, and the answer is 2.
  EXPECT_EQ(FRequetes.AnomalieCoursPere(pere, annee), 2);
  Lien(b, Professeur, 2, annee);
  // The father's teachers are its own links.
  Lien(pere, Professeur, 1, annee);
  Lien(pere, Professeur, 2, annee);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(pere, annee), 0);
  EXPECT_TRUE(FRequetes.FilsIdentiques(pere));
  // Nothing in the tables changed since the 0 above. Code 4 comes from the weeks asked: 1 to 20
  // are only part of the 1 to 52 the courses and links cover.
  EXPECT_EQ(FRequetes.AnomalieCoursPere(pere, SemainesCours(1, 20)), 4);
  TypeCours court = FTable.Donnees(b);
  // One slot against the two of its sibling a makes the children differ, which gives code 3 and
  // turns FilsIdentiques false.
  court.Duree = 1;
  FTable.Modifier(b, court);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(pere, annee), 3);
  EXPECT_FALSE(FRequetes.FilsIdentiques(pere));
  EXPECT_THROW(FRequetes.AnomalieCoursPere(999, annee), EExceptionArticleInexistant);
}

TEST_F(RequetesCours, ClosedWeeksAreCheckedOnTheFatherGivenNotTheCurrentRow) {
  const TypeDomaine annee = SemainesCours(1, 52);
  // Builds a father with two teachers all year and no child, sound unless its calendar has closed
  // weeks. Cours puts every course on FCalendrier, so the calendar is replaced afterwards.
  auto pereAvec = [&](uint32_t ACalendrier) {
    const uint32_t pere = Cours(CoursPere);
    TypeCours ligne = FTable.Donnees(pere);
    ligne.NumeroCalendrier = ACalendrier;
    FTable.Modifier(pere, ligne);
    for (uint32_t prof : {1u, 2u}) Lien(pere, Professeur, prof, annee);
    return pere;
  };
  const uint32_t autre =
      FBase->Table<TXiCalendrier>().Creer(TypeCalendrier{0, "autre", Semestriel, 2});
  // Weeks 3 and 4 are closed for the second calendar alone: its father gets code 5, the one on
  // FCalendrier gets 0.
  FDomaines.SetSemainesPeriodesCloturees(2, SemainesCours(3, 4));
  const uint32_t clos = pereAvec(autre);
  const uint32_t ouvert = pereAvec(FCalendrier);
  EXPECT_EQ(FRequetes.AnomalieCoursPere(clos, annee), 5);
  // Asked after the closed father, the open one is still sound.
  EXPECT_EQ(FRequetes.AnomalieCoursPere(ouvert, annee), 0);
  // Going back to the first father gives 5 again, so the answer follows the number passed and not
  // the father asked about just before.
  EXPECT_EQ(FRequetes.AnomalieCoursPere(clos, annee), 5);
}

TEST_F(RequetesCours, TheDateOfACourseInAWeek) {
  TypeCours article = FTable.NouvelArticle();
  article.Place = 12;  // Tuesday, third slot, from 10:00
  article.Duree = 2;
  article.Etat = Pose;
  article.DomaineCours = SemainesCours(1, 10);
  article.DomainePotentiel = SemainesCours(1, 10);
  article.NumeroCalendrier = FCalendrier;
  const uint32_t cours = FTable.Creer(article);
  // The Tuesday of week 1. A TDateTime counts days, with the hour as a fraction, so adding 7 moves
  // to the same day of the next week.
  const TDateTime mardi = EncoderDate(2025, 9, 2);
  EXPECT_EQ(FRequetes.DateHeureDeCoursEnSemaine(cours, 1, false, false), mardi);
  // With the third argument true the start time is added: 10:00 is 10/24 of a day. Fractions are
  // not exact, hence the tolerance.
  EXPECT_NEAR(FRequetes.DateHeureDeCoursEnSemaine(cours, 1, true, false),
              mardi + TCustomTime::EncoderHeures(10, 0), 1e-9);
  // At the end: the end of its last slot.
  EXPECT_NEAR(FRequetes.DateHeureDeCoursEnSemaine(cours, 2, true, true),
              mardi + 7 + TCustomTime::EncoderHeures(12, 0), 1e-9);
  // The course is placed in weeks 1 to 10. Weeks 0 and 11 and an unknown course all give the date
  // 0 rather than an exception.
  EXPECT_EQ(FRequetes.DateHeureDeCoursEnSemaine(cours, 0, true, false), 0);
  EXPECT_EQ(FRequetes.DateHeureDeCoursEnSemaine(cours, 11, true, false), 0);
  EXPECT_EQ(FRequetes.DateHeureDeCoursEnSemaine(999, 1, true, false), 0);
  // The duration is also in days: two one-hour slots make 2/24.
  EXPECT_NEAR(static_cast<double>(FRequetes.DureeDeCours(cours)), 2.0 / 24, 1e-9);
  EXPECT_EQ(static_cast<double>(FRequetes.DureeDeCours(999)), 0);

  // Between Tuesday of week 2 at noon and Tuesday of week 4 at 10:30: weeks
  // 3 and 4, the occurrence of week 2 being earlier that day.
  TypeDomaine semaines;
  // An occurrence counts by its start. The one of week 4 starts at 10:00, before the 10:30 limit,
  // and is kept though it runs until 12:00.
  FRequetes.DomaineCoursEntreInstants(cours, mardi + 7.5, mardi + 21 + 10.5 / 24, semaines);
  EXPECT_EQ(semaines, SemainesCours(3, 4));
  // Bounds in reverse order give an empty set, and the weeks left by the previous call are
  // cleared.
  FRequetes.DomaineCoursEntreInstants(cours, mardi + 21, mardi + 7, semaines);
  EXPECT_TRUE(semaines.EstVide());
  // However wide the interval, the result stays within the placed weeks.
  FRequetes.DomaineCoursEntreInstants(cours, EncoderDate(2024, 1, 1), EncoderDate(2030, 1, 1),
                                      semaines);
  EXPECT_EQ(semaines, SemainesCours(1, 10));
  // Intervals here work on whole days: one from midnight to the same midnight still catches the
  // 10:00 course of week 1. Day 63 is the Tuesday of week 10; day 70 falls in week 11, where the
  // course is not placed.
  TTableauIntervalDateTime intervalles{{mardi, mardi}, {mardi + 63, mardi + 70}};
  FRequetes.DomaineCoursDansIntervalles(cours, intervalles, semaines);
  EXPECT_EQ(semaines, SemainesCours(1, 1) + SemainesCours(10, 10));
}

TEST_F(RequetesCours, WeeksBetweenDatesForACourseDay) {
  const TDateTime mercredi = EncoderDate(2025, 9, 3);
  // Jour counts from 0 for Monday, so 2 is Wednesday and 4 is Friday. Two zero dates mean no
  // limit, and both end dates are included: a Wednesday course keeps weeks 1 and 3.
  struct {
    TypeIntervalDateTime Dates;
    int32_t Jour;
    TypeDomaine Attendu;
  } cas[] = {
      {{0, 0}, 0, SemainesCours(1, 52)},
      // A Monday course starts the week after a Wednesday.
      {{mercredi, mercredi + 14}, 0, SemainesCours(2, 3)},
      {{mercredi, mercredi + 14}, 2, SemainesCours(1, 3)},
      // A Friday course ends the week before a Wednesday.
      {{mercredi, mercredi + 14}, 4, SemainesCours(1, 2)},
      {{mercredi, mercredi}, 4, TypeDomaine()},
  };
  for (const auto& c : cas) {
    TypeDomaine semaines;
    FRequetes.DomaineEntreDates(c.Dates, c.Jour, semaines);
    EXPECT_EQ(semaines, c.Attendu) << c.Jour << " " << semaines.ToString();
  }
  TypeDomaine jusquALaFin;
  // A zero end date alone leaves the interval open up to the last week of the year.
  FRequetes.DomaineEntreDates({mercredi, 0}, 2, jusquALaFin);
  EXPECT_EQ(jusquALaFin.PremiereSemaine(), 1);
  EXPECT_EQ(jusquALaFin.DerniereSemaine(),
            static_cast<int32_t>(FGrille.FAnnee->GetNumeroDerniereSemaine()));
}

TEST_F(RequetesCours, ATeachingCourseOverflowsAWeekSetItMeets) {
  TypeCours cours;
  cours.DomainePotentiel = SemainesCours(1, 10);
  // To overflow, a course must have weeks both inside and outside the set. Potential weeks 1 to 10
  // against 1 to 5 leave 6 to 10 outside; against 20 to 30 they share none, so the answer is
  // false. The replacement course gives false even for 1 to 5.
  struct {
    TypeStatutCours Statut;
    TypeDomaine Domaine;
    bool Depasse;
  } cas[] = {
      {EnseignementNormal, SemainesCours(1, 5), true},
      {EnseignementNormal, SemainesCours(1, 10), false},
      {EnseignementNormal, SemainesCours(20, 30), false},
      {EnseignementPermanence, SemainesCours(5, 30), true},
      {EnseignementRemplacement, SemainesCours(1, 5), false},
  };
  for (const auto& c : cas) {
    cours.StatutCours = c.Statut;
    EXPECT_EQ(FRequetes.DepasseDomaine(cours, c.Domaine), c.Depasse) << c.Domaine.ToString();
  }
  // Weeks outside the school year do not count for a normal course.
  cours.StatutCours = EnseignementNormal;
  cours.DomainePotentiel = SemainesCours(1, 52);
  const TypeDomaine annee = FGrille.FAnnee->GetDomaineAnneeScolaire();
  // Guards the two checks below: if the school year covered all 52 weeks, there would be no
  // outside week to tell the statuses apart.
  ASSERT_NE(annee, SemainesCours(1, 52));
  EXPECT_FALSE(FRequetes.DepasseDomaine(cours, annee));
  cours.StatutCours = EnseignementPermanence;
  EXPECT_TRUE(FRequetes.DepasseDomaine(cours, annee));
}

TEST_F(RequetesCours, ACourseFitsACalendarWhenItAndItsLinksHoldWholePeriods) {
  const uint32_t pere = Cours(CoursPere);
  const uint32_t fils = Cours(CoursFils, pere);
  // Weeks 1 to 28 are exactly the first two terms, so the link holds whole periods.
  Lien(fils, Professeur, 1, SemainesCours(1, 28));
  EXPECT_TRUE(FRequetes.CompatibleAvecCalendrier(pere, FCalendrier));
  EXPECT_FALSE(FRequetes.CompatibleAvecCalendrier(pere, 0));
  // Weeks 1 to 20 stop in the middle of the second term, 15 to 28, which breaks the fit.
  Lien(fils, Salle, 1, SemainesCours(1, 20));
  // The father is judged through its child, the child through its father.
  EXPECT_FALSE(FRequetes.CompatibleAvecCalendrier(pere, FCalendrier));
  EXPECT_FALSE(FRequetes.CompatibleAvecCalendrier(fils, FCalendrier));
  // With no link, only its own 52 weeks count, and they hold the three terms whole. Calendar 0
  // suits it too, unlike the father above.
  const uint32_t seul = Cours();
  EXPECT_TRUE(FRequetes.CompatibleAvecCalendrier(seul, FCalendrier));
  EXPECT_TRUE(FRequetes.CompatibleAvecCalendrier(seul, 0));
  // Once cancelled, the child passes although its room link still cuts the second term.
  TypeCours annule = FTable.Donnees(fils);
  annule.StatutCours = EnseignementAnnule;
  FTable.Modifier(fils, annule);
  EXPECT_TRUE(FRequetes.CompatibleAvecCalendrier(fils, FCalendrier));
  EXPECT_THROW(FRequetes.CompatibleAvecCalendrier(999, 0), EExceptionArticleInexistant);
}

TEST_F(RequetesCours, TheUsefulWeeksAreThoseOfThePeriodsTouched) {
  // A local copy that is never written back: DomaineCoursUtile works on the row it is handed, so
  // the changes below need no Modifier.
  TypeCours cours = FTable.Donnees(Cours());
  cours.DomainePotentiel = SemainesCours(10, 52);
  TypeDomaine utile;
  // Weeks 12 to 16 touch the terms 1 to 14 and 15 to 28, and both come back whole, even weeks 1 to
  // 9 that lie outside the potential weeks.
  FRequetes.DomaineCoursUtile(cours, SemainesCours(12, 16), utile, false, false);
  EXPECT_EQ(utile, SemainesCours(1, 28));
  // Not fractionable and asked whole: every potential week.
  FRequetes.DomaineCoursUtile(cours, SemainesCours(12, 16), utile, false, true);
  // The potential weeks 10 to 52 reach into all three terms, which together give 1 to 52.
  EXPECT_EQ(utile, SemainesCours(1, 52));
  // For a course that can be split, the last argument no longer widens the result: only the terms
  // touched by the weeks asked remain.
  cours.Fractionnable = true;
  FRequetes.DomaineCoursUtile(cours, SemainesCours(12, 16), utile, false, true);
  EXPECT_EQ(utile, SemainesCours(1, 28));
  // Without the weeks of closed periods.
  FDomaines.SetSemainesPeriodesCloturees(1, SemainesCours(1, 14));
  // The fourth argument takes out the closed weeks: 1 to 28 without 1 to 14 leaves 15 to 28.
  FRequetes.DomaineCoursUtile(cours, SemainesCours(12, 16), utile, true, false);
  EXPECT_EQ(utile, SemainesCours(15, 28));
  cours.StatutCours = EnseignementPermanence;
  // For this status the weeks asked come back unchanged, neither widened to whole terms nor
  // stripped of the closed weeks 12 to 14.
  FRequetes.DomaineCoursUtile(cours, SemainesCours(12, 16), utile, true, false);
  EXPECT_EQ(utile, SemainesCours(12, 16));
  // An unknown course empties the result instead of leaving the weeks of the previous call in it.
  FRequetes.DomaineCoursUtileDeCours(999, SemainesCours(1, 52), utile, false, false);
  EXPECT_TRUE(utile.EstVide());
}

TEST_F(RequetesCours, AChildOfOneFortnightWithoutItsWeeksGivesTheFathersFortnightWeeks) {
  const TypeDomaine impaires = QuinzainesImpairesPaires();
  // A period of the calendar in fortnight 1 only.
  AjouterPeriode("Q1", impaires * SemainesCours(1, 14));
  const uint32_t pere = Cours(CoursPere);
  const uint32_t a = Cours(CoursFils, pere, SemaineA);
  TypeDomaine semaines;
  // While the child of fortnight 1 is alone under the father, the answer is empty.
  FRequetes.DomaineQuinzaineDeFils(a, SemainesCours(1, 52), semaines);
  EXPECT_TRUE(semaines.EstVide());
  // A child of fortnight 2 finds no week of its own.
  Cours(CoursFils, pere, SemaineB);
  FRequetes.DomaineQuinzaineDeFils(a, SemainesCours(1, 52), semaines);
  // The product is an intersection: the odd weeks from 1 to 13, which are those of the added
  // period.
  EXPECT_EQ(semaines, impaires * SemainesCours(1, 14));
  // The weeks asked limit the answer further, here to 1, 3 and 5.
  FRequetes.DomaineQuinzaineDeFils(a, SemainesCours(1, 5), semaines);
  EXPECT_EQ(semaines, impaires * SemainesCours(1, 5));
  // Not a child: nothing.
  FRequetes.DomaineQuinzaineDeFils(pere, SemainesCours(1, 52), semaines);
  EXPECT_TRUE(semaines.EstVide());
  EXPECT_THROW(FRequetes.DomaineQuinzaineDeFils(999, SemainesCours(1, 52), semaines),
               EExceptionArticleInexistant);
}

TEST_F(RequetesCours, AFatherWhoseChildFindsNoWeekOfItsFortnightGivesItsPlacedWeeks) {
  // The helper answers the odd weeks, so the difference gives the even ones.
  const TypeDomaine paires = SemainesCours(1, 52) - QuinzainesImpairesPaires();
  AjouterPeriode("P1", SemainesCours(1, 14));
  const uint32_t pere = Cours(CoursPere);
  TypeCours place = FTable.Donnees(pere);
  // The answers below are drawn from these placed weeks, so without them there would be nothing to
  // return.
  place.DomaineCours = SemainesCours(1, 10);
  FTable.Modifier(pere, place);
  Cours(CoursFils, pere, SemaineA);
  TypeDomaine semaines;
  // Weeks 2 and 4 are of fortnight 2: the child of fortnight 1 has none.
  FRequetes.DomaineChoixSemaineImpossible(pere, paires * SemainesCours(1, 4), semaines);
  EXPECT_EQ(semaines, paires * SemainesCours(1, 4));
  // Weeks 1 and 3 are of the child's fortnight, so it finds a place and no week is reported.
  FRequetes.DomaineChoixSemaineImpossible(pere, SemainesCours(1, 4), semaines);
  EXPECT_TRUE(semaines.EstVide());
  // Only the placed weeks count: weeks 11 to 13 are past them.
  FRequetes.DomaineChoixSemaineImpossible(pere, SemainesCours(11, 13), semaines);
  EXPECT_EQ(semaines, TypeDomaine());
  // A father of one fortnight is never refused this way.
  place.Periode = SemaineA;
  FTable.Modifier(pere, place);
  FRequetes.DomaineChoixSemaineImpossible(pere, paires * SemainesCours(1, 4), semaines);
  EXPECT_TRUE(semaines.EstVide());
  EXPECT_THROW(FRequetes.DomaineChoixSemaineImpossible(999, SemainesCours(1, 52), semaines),
               EExceptionArticleInexistant);
}

TEST_F(RequetesCours, AChildWithAPartNotMadeByHalvingIsFlagged) {
  auto& maquettes = FBase->Table<TXiMaquetteReleve>();
  TypeMaquetteReleve standard = maquettes.NouvelArticle();
  standard.OrigineCreation = OCMR_Pre_Standard;
  standard.Libelle = "Standard";
  maquettes.MaquetteStandard = maquettes.Creer(standard);
  auto& classes = FBase->Table<TXiClasse>();
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "6A";
  auto& contraintes = FBase->Table<TXiContraintesClasse>();
  // Each row needs the number of the one before: constraints, then the class, then the partition,
  // then the parts, which carry both class and partition.
  classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  const uint32_t numeroClasse = classes.Creer(classe);
  auto& partitions = FBase->Table<TXiPartition>();
  TypePartition partition = partitions.NouvelArticle();
  partition.NumeroClasse = numeroClasse;
  partition.Nom = "Groupes";
  const uint32_t numeroPartition = partitions.Creer(partition);
  auto& parties = FBase->Table<TXiPartieDeClasse>();
  // Creates a part of the one class and partition above; the tests vary only its name and the way
  // it was generated.
  const auto partie = [&](std::string ANom, TypeGenreGenerationAutomatiquePartie AGeneration) {
    TypePartieDeClasse article = parties.NouvelArticle();
    article.NumeroClasse = numeroClasse;
    article.NumeroPartition = numeroPartition;
    article.Nom = std::move(ANom);
    article.GenerationAutomatique = AGeneration;
    return parties.Creer(article);
  };
  const uint32_t moitie = partie("G1", GAPDedoublement);
  const uint32_t tiers = partie("G2", GAPUnTiersDeuxTiers);
  const uint32_t libre = partie("Option", GAPAucun);
  const uint32_t pere = Cours(CoursPere);
  const uint32_t fils = Cours(CoursFils, pere);
  Lien(fils, PartieDivision, moitie, SemainesCours(1, 52));
  // A part from a one-third, two-thirds split is accepted like a half; the one that is flagged has
  // GAPAucun.
  Lien(fils, PartieDivision, tiers, SemainesCours(1, 52));
  EXPECT_FALSE(FRequetes.FilsAvecPartieNonDedoublee(pere, SemainesCours(1, 52)));
  // Linked from week 30 on, so a question about weeks 1 to 20 does not see this part while one
  // about the whole year does.
  Lien(fils, PartieDivision, libre, SemainesCours(30, 52));
  EXPECT_FALSE(FRequetes.FilsAvecPartieNonDedoublee(pere, SemainesCours(1, 20)));
  EXPECT_TRUE(FRequetes.FilsAvecPartieNonDedoublee(pere, SemainesCours(1, 52)));
}

TEST_F(RequetesCours, DiagnosticFlags) {
  const TypeDomaine annee = SemainesCours(1, 52);
  const uint32_t seul = Cours();
  Lien(seul, Professeur, 1, annee);
  // Compared for equality, so this also checks that no other flag is raised.
  EXPECT_EQ(FRequetes.DiagnosticCours(seul, annee), TRequetesCours::kMoinsDeDeuxProfesseurs);
  Lien(seul, Professeur, 2, annee);
  EXPECT_TRUE(FRequetes.CoursSansAnomalie(seul, annee));
  // The room is there for 10 of the 52 weeks while both teachers stay all year, so it is the one
  // link that varies.
  Lien(seul, Salle, 4, SemainesCours(1, 10));
  EXPECT_EQ(FRequetes.DiagnosticCours(seul, annee), TRequetesCours::kVarieDansDomaine);
  // With the last argument false the room's partial link is ignored; with true it counts. An empty
  // week set never varies.
  EXPECT_FALSE(FRequetes.VarieDansDomaine(seul, annee, false));
  EXPECT_TRUE(FRequetes.VarieDansDomaine(seul, annee, true));
  EXPECT_FALSE(FRequetes.VarieDansDomaine(seul, {}, true));
  EXPECT_THROW(FRequetes.DiagnosticCours(999, annee), EExceptionArticleInexistant);
}

TEST(DomainePar, EmptyWeekSetsCreateNoKey) {
  TDomainePar<uint32_t> parNumero;
  // Adding an empty set must leave no key behind, or Count would report numbers that have no week.
  parNumero.AddDomaine(1, {});
  EXPECT_EQ(parNumero.Count(), 0);
  // Sets added under one key are merged: 1 to 3 with 5, less week 2, leaves 1, 3 and 5.
  parNumero.AddDomaine(1, SemainesCours(1, 3));
  parNumero.AddDomaine(1, SemainesCours(5, 5));
  parNumero.RemoveDomaine(1, SemainesCours(2, 2));
  // Removing from a key that does not exist must not create it, so the count stays at 1.
  parNumero.RemoveDomaine(2, {});
  EXPECT_EQ(parNumero.Count(), 1);
  EXPECT_EQ(parNumero.GetDomaine(1),
            SemainesCours(1, 1) + SemainesCours(3, 3) + SemainesCours(5, 5));
  // A missing key reads as an empty week set.
  EXPECT_EQ(parNumero.GetDomaine(2), TypeDomaine());
}

}  // namespace
}  // namespace calvane
