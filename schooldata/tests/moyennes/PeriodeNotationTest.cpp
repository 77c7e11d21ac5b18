/*
 * Checks which assessments, coefficients, dates, services and levels the grading context lets into
 * a computation. The context is a singleton: a test calls Contexte to choose a kind of selection
 * and a period, makes rows current with Courant().Acceder, then asks a function that often
 * receives only the database and finds the rest in that shared state. The context and the current
 * rows must therefore be set before the question, and a question put twice can answer differently
 * once either has moved. The last test covers the guard that puts the context back when a
 * computation is interrupted.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/ListeTrieeDateEtNumero.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notation/TestsBaseCouranteNotes.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

// The date 10 is entered twice, with another date between, so the sort has to bring equal dates
// together in both directions.
TEST(ListeTrieeDateEtNumero, SortsByDateEitherWay) {
  for (const bool chronologique : {true, false}) {
    TListeTrieeDateEtNumero liste(chronologique);
    liste.Add(20, 1);
    liste.Add(10, 2);
    liste.Add(30, 3);
    liste.Add(10, 4);
    liste.Sort();
    ASSERT_EQ(liste.Count(), 4u);
    // One list serves both directions: read forwards when chronological, and from index 3 down to
    // 0 otherwise, which gives 30, 20, 10, 10.
    const TDateTime attendues[] = {10, 10, 20, 30};
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(liste[i].LaDate, attendues[chronologique ? i : 3 - i]) << chronologique;
    // Equal dates keep no order, but both are there.
    const size_t premier = chronologique ? 0 : 2;
    // The entries dated 10 carry the numbers 2 and 4, so their sum is 6 whichever comes first.
    // They stand at indexes 0 and 1 in ascending order, at 2 and 3 in descending order.
    EXPECT_EQ(liste[premier].LeNumero + liste[premier + 1].LeNumero, 6u);
  }
}

class PeriodeNotationTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  TContexteNotation& Ctx() { return TContexteNotation::Instance(); }
  // Makes the assessment and its first link current.
  void RendreCourant(uint32_t ADevoir) {
    Table<TXiDevoir>().Courant().Acceder(ADevoir);
    // The assessment must have at least one link to a service, since front() on an empty list is
    // undefined.
    Table<TXiRelationDevoirService>().Courant().Acceder(
        Table<TXiRelationDevoirService>().ListerRelationsDuDevoir(ADevoir).front());
  }
};

TEST_F(PeriodeNotationTest, AllAssessmentsCountAndEverySettingTakesItsDefault) {
  // The settings stored for the first term all differ from the defaults expected below
  // (coefficient 3 against 1, rounding up against none), so a default cannot be mistaken for a
  // stored value.
  const uint32_t reglages = Reglages(FServiceT, T(0), true, true, N(3));
  auto& relations = Table<TXiRelationPeriodeNotationService>();
  TypeRelationPeriodeNotationService relation = relations.Donnees(reglages);
  relation.MoyenneParSousMatiere = true;
  relation.Arrondi = TypeArrondiNote::PointSuperieur;
  relations.Modifier(reglages, relation);
  // The assessment belongs to the second term while the context is given the first: it counts only
  // because the choice of all assessments ignores the period.
  RendreCourant(Devoir(FServiceT, {.Principale = T(1)}));
  Contexte(TousLesDevoirs, T(0));
  EXPECT_TRUE(DevoirDansContexte(*FBase, F3A));
  Table<TXiService>().Courant().Acceder(FServiceT);
  EXPECT_FALSE(MoyenneParSousMatiereService(*FBase));
  auto& notation = Requetes<TRequetesServiceNotation>();
  // This is a reference into the singleton, not a copy, so it shows the selection as the last call
  // to Contexte built it.
  const TypePeriodeNotationCalcul& calcul = Ctx().PeriodeNotationCalcul;
  EXPECT_EQ(notation.CoefficientServiceDuContexte(calcul, FServiceT), N(1));
  EXPECT_EQ(notation.ArrondiDuContexte(calcul, FServiceT), TypeArrondiNote::PasDArrondi);
  // The same settings read for the term.
  Contexte(NotationParDefaut, T(0));
  // The stored row has not changed since the false answer above; only the context has. This shows
  // that the settings were there and had been passed over.
  EXPECT_TRUE(MoyenneParSousMatiereService(*FBase));
  EXPECT_EQ(notation.CoefficientServiceDuContexte(Ctx().PeriodeNotationCalcul, FServiceT), N(3));
}

TEST_F(PeriodeNotationTest, ATermCountsItsPeriodsMainOrSecondary) {
  // The periods are given as indexes for T(): 0 to 2 are the terms, 3 and 4 the semesters, 5 the
  // year. A secondary period of -1 becomes record number 0, that is, none.
  const struct {
    const char* Nom;
    int32_t Principale;
    int32_t Secondaire;
    bool Compte;
  } cas[] = {
      {"main in term 2", 1, -1, true},
      {"main in term 1", 0, -1, false},
      {"main term 1, secondary term 2", 0, 1, true},
      {"first semester, the semester genre's default choice", 3, -1, true},
      {"second semester, not that choice", 4, -1, false},
      {"the year period", 5, -1, false},
  };
  for (const auto& c : cas) {
    const uint32_t devoir = Devoir(
        FServiceT,
        {.Principale = T(c.Principale), .Secondaire = c.Secondaire < 0 ? 0 : T(c.Secondaire)});
    // The context stays on the second term for all the cases. An assessment of the first semester
    // still counts, because each genre has its own choice in the context and the semester genre's
    // default one designates the first semester.
    Contexte(NotationParDefaut, T(1));
    RendreCourant(devoir);
    EXPECT_EQ(DevoirDansContexte(*FBase, F3A), c.Compte) << c.Nom;
    // Class 0 sets no condition on the class, so the answer depends on the period alone, whereas
    // 3B is refused even when the period counts.
    EXPECT_EQ(DevoirDansContexte(*FBase, 0), c.Compte) << c.Nom;
    EXPECT_FALSE(DevoirDansContexte(*FBase, F3B)) << c.Nom << ": another class's service";
  }
}

TEST_F(PeriodeNotationTest, TheReportCodeAsksTheContextAboutTheCurrentAssessment) {
  const uint32_t devoir = Devoir(FServiceT, {.Principale = T(0)});
  Note(devoir, FEleve3A, N(12));
  auto& singleton = TSingletonBaseCouranteNotes::Instance();
  // EleveCourantANote takes no argument: it needs the database registered here, the test of the
  // context plugged in on the next line, then the current pupil and assessment.
  singleton.Definir({{FBase.get(), FBase->RequetesEleve()}}, 0);
  BrancherDevoirDansContexte();
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  RendreCourant(devoir);
  Contexte(NotationParDefaut, T(0));
  EXPECT_TRUE(EleveCourantANote());
  // The grade and the current rows stay the same; moving the context to the second term is enough
  // to turn the answer to false.
  Contexte(NotationParDefaut, T(1));
  EXPECT_FALSE(EleveCourantANote());
  // The singleton outlives this test and holds a raw pointer to its database, so the callback and
  // the database are both withdrawn. The checks above are EXPECT, not ASSERT, so that a failure
  // does not skip this step.
  singleton.SetDevoirCourantPourClasse(nullptr);
  singleton.Definir({}, -1);
}

TEST_F(PeriodeNotationTest, ASpanOfDatesTakesBothBounds) {
  auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  // The bounds are written before the call to Contexte, which copies them from the year's
  // parameters into the selection used by the computation.
  annee.SetDateNotationDebut(EncoderDate(2025, 10, 1));
  annee.SetDateNotationFin(EncoderDate(2025, 10, 31));
  Contexte(EntreDates, 0);
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.DateDebutNotation, EncoderDate(2025, 10, 1));
  const struct {
    TDateTime Date;
    bool Compte;
  } cas[] = {{EncoderDate(2025, 9, 30), false},
             {EncoderDate(2025, 10, 1), true},
             {EncoderDate(2025, 10, 31), true},
             {EncoderDate(2025, 11, 1), false}};
  for (const auto& c : cas) {
    RendreCourant(Devoir(FServiceT, {.Date = c.Date, .Principale = T(0)}));
    // All four assessments are in the first term, so only their dates can separate them: the eve
    // of the first bound and the day after the last one are out, both bounds are in.
    EXPECT_EQ(DevoirDansPeriodeNotation(*FBase, T(0), false), c.Compte) << c.Date;
  }
}

// An assessment's context test read from the rows given answers as the test of the current
// assessment does, whichever assessment and link are current, and leaves them current: every
// kind of context (a term, all assessments, a span of dates, a user's period, the year) over
// assessments of either term, main or secondary, on either side of the span, of the user's
// period, of another class's service and of a group's share, for a class, another one and none.
TEST_F(PeriodeNotationTest, AnAssessmentsTestReadFromItsRowsAnswersAsTheCurrentOnesTest) {
  auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  annee.SetDateNotationDebut(EncoderDate(2025, 10, 1));
  annee.SetDateNotationFin(EncoderDate(2025, 10, 31));
  const std::vector<uint32_t> devoirs = {
      Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}),
      Devoir(FServiceT, {.Date = EncoderDate(2025, 12, 8), .Principale = T(1)}),
      Devoir(FServiceT, {.Date = EncoderDate(2025, 9, 30), .Principale = T(0), .Secondaire = T(1)}),
      Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 31), .Principale = FPeriodeUtilisateur}),
      Devoir(FPart3B, {.Date = EncoderDate(2025, 10, 15), .Principale = T(0)}),
      Devoir(FPart3A, {.Date = EncoderDate(2025, 11, 3), .Principale = T(1)}),
  };
  // The last line asks for the default choice without a period, which the context turns into the
  // complete year.
  const struct {
    TypeChoixNotation Choix;
    uint32_t Periode;
  } contextes[] = {{NotationParDefaut, T(0)},
                   {NotationParDefaut, T(1)},
                   {TousLesDevoirs, T(0)},
                   {EntreDates, 0},
                   {NotationParDefaut, FPeriodeUtilisateur},
                   {NotationParDefaut, 0}};
  auto& relations = Table<TXiRelationDevoirService>();
  // The function under test receives its tables here and the links as an argument, so it can find
  // an assessment's rows without making them current.
  const TTablesContexteDevoir tables{Table<TXiDevoir>(), relations, Table<TXiService>(),
                                     Table<TXiPeriodeNotation>()};
  // The question about pupils is passed in as a function, which answers whether the class has
  // pupils in the group on a given date. It matters for the assessments of a group's share.
  const auto avecEleves = [&](uint32_t AClasse, uint32_t AGroupe, TDateTime ADate) {
    return ClasseAvecElevesALaDate(*FBase, AClasse, AGroupe, ADate);
  };
  // The loops make 6 contexts x 6 assessments x 3 classes = 108 comparisons. Counting both answers
  // guards against a test that would pass because everything is accepted, or everything refused.
  size_t comptes = 0, exclus = 0;
  for (const auto& contexte : contextes) {
    Contexte(contexte.Choix, contexte.Periode);
    for (size_t rang = 0; rang < devoirs.size(); ++rang)
      for (const uint32_t classe : {F3A, F3B, uint32_t{0}}) {
        const uint32_t devoir = devoirs[rang];
        RendreCourant(devoir);
        // The reference answer is taken while the assessment itself is current, so it has to come
        // before another one is made current.
        const bool attendu = DevoirDansContexte(*FBase, classe);
        // Another assessment and its link current.
        const uint32_t autre = devoirs[(rang + 1) % devoirs.size()];
        // With the next assessment current (the first one after the last, by the modulo), a
        // function that read the current rows would answer for the wrong assessment.
        RendreCourant(autre);
        const uint32_t lienAutre = relations.Courant().NumeroArticleCourant();
        EXPECT_EQ(DevoirDansContexteDuDevoir(tables, devoir, classe,
                                             relations.ListerRelationsDuDevoir(devoir), avecEleves),
                  attendu)
            << "context " << contexte.Choix << " " << contexte.Periode << ", assessment " << rang
            << ", class " << classe;
        // Both cursors must still be where they were put: callers may be walking these tables
        // while they ask.
        EXPECT_EQ(Table<TXiDevoir>().Courant().NumeroArticleCourant(), autre);
        EXPECT_EQ(relations.Courant().NumeroArticleCourant(), lienAutre);
        (attendu ? comptes : exclus) += 1;
      }
  }
  EXPECT_GT(comptes, 15u);
  EXPECT_GT(exclus, 15u);
}

TEST_F(PeriodeNotationTest, TheSelectionFollowsThePeriodItIsBuiltFrom) {
  Contexte(NotationParDefaut, 0);
  // A default choice without a period becomes the complete year, bounded by the first and last
  // days of the school year.
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.ChoixNotation, AnneeComplete);
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.DateDebutNotation, EncoderDate(2025, 9, 1));
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.DateFinNotation, EncoderDate(2026, 7, 3));
  Contexte(ParPeriode, T(1));
  // The kind of period prevails over the choice passed in: a term asked for as ParPeriode becomes
  // NotationParDefaut, and a user's period asked for as NotationParDefaut becomes ParPeriode.
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.ChoixNotation, NotationParDefaut);
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.DateDebutNotation, EncoderDate(2025, 12, 1));
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.DateFinNotation, EncoderDate(2026, 3, 8));
  Contexte(NotationParDefaut, FPeriodeUtilisateur);
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.ChoixNotation, ParPeriode);
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.DateFinNotation, EncoderDate(2026, 4, 30));
}

TEST_F(PeriodeNotationTest, ChoicesAndPredefinedPeriodsConvertBothWays) {
  Ctx().InitialiserChoixParNotationParGenre();
  // Choice 1 is the whole year, and the periods of a genre are numbered from 2. Index 3, the first
  // semester, is thus choice 2 of its genre, just as index 0 is choice 2 of the terms.
  const struct {
    int32_t Indice;
    TypeGenreNotation Genre;
    uint8_t Choix;
  } cas[] = {{0, Trimestrielle, 2}, {1, Trimestrielle, 3}, {2, Trimestrielle, 4},
             {3, Semestrielle, 2},  {4, Semestrielle, 3},  {5, Annuelle, 1}};
  for (const auto& c : cas) {
    const uint8_t choix =
        TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(*FBase, T(c.Indice));
    EXPECT_EQ(choix, c.Choix) << c.Indice;
    // The conversion back receives only the genre and reads the choice from the context, so the
    // choice has to be stored first.
    Ctx().ChoixParNotationParGenre[c.Genre] = choix;
    EXPECT_EQ(TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(*FBase, c.Genre),
              T(c.Indice));
  }
  // A user's period has no place among the predefined choices, hence 0.
  EXPECT_EQ(TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(*FBase,
                                                                               FPeriodeUtilisateur),
            0);
  // The second semester is choice 3, so 4 points past the last semester and no period answers to
  // it.
  Ctx().ChoixParNotationParGenre[Semestrielle] = 4;
  EXPECT_EQ(
      TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(*FBase, Semestrielle), 0u);
}

TEST_F(PeriodeNotationTest, AClassSeesATermFromTheDayAfterItsPreviousClosing) {
  // The class closes its first term on 28 November, so its second one opens on the 29th, not on 1
  // December as the period's own dates would have it.
  ReglagesClasse(F3A, T(0), N(1), EncoderDate(2025, 11, 28));
  ReglagesClasse(F3A, T(1), N(1), EncoderDate(2026, 3, 6));
  TDateTime debut = 0, fin = 0;
  DatesPeriodePourClasse(*FBase, T(1), F3A, debut, fin);
  EXPECT_EQ(debut, EncoderDate(2025, 11, 29));
  EXPECT_EQ(fin, EncoderDate(2026, 3, 6));
  DatesPeriodePourClasse(*FBase, T(0), F3A, debut, fin);
  // The first term has no closing before it and starts with the year.
  EXPECT_EQ(debut, EncoderDate(2025, 9, 1));
  EXPECT_EQ(fin, EncoderDate(2025, 11, 28));
  // A first semester of a term class is its first term.
  DatesPeriodePourClasse(*FBase, T(3), F3A, debut, fin);
  EXPECT_EQ(fin, EncoderDate(2025, 11, 28));
  // The previous closing after the period's own: both dates on the start.
  ReglagesClasse(F3A, T(2), N(1), EncoderDate(2026, 1, 10));
  DatesPeriodePourClasse(*FBase, T(2), F3A, debut, fin);
  EXPECT_EQ(debut, EncoderDate(2026, 3, 7));
  EXPECT_EQ(fin, debut);
  // A class that does not exist sees the year.
  DatesPeriodePourClasse(*FBase, T(1), 9999, debut, fin);
  EXPECT_EQ(debut, EncoderDate(2025, 9, 1));
  EXPECT_EQ(fin, EncoderDate(2026, 7, 3));
}

TEST_F(PeriodeNotationTest, TheYearsCoefficientOfAServiceIsCommonOrMixed) {
  Reglages(FServiceT, T(0), true, false, N(2));
  Reglages(FServiceT, T(1), true, false, N(2));
  Contexte(AnneeComplete, 0);
  Table<TXiService>().Courant().Acceder(FServiceT);
  // Over the year the settings of all the service's periods are compared: 2 and 2 agree, so the
  // common coefficient is returned.
  EXPECT_EQ(CoefficientServicesDeClasse(*FBase), N(2));
  const uint32_t troisieme = Reglages(FServiceT, T(2), true, false, N(3));
  // A third term at 3 breaks the agreement, and KNoteNonRenseignee then means mixed. It is
  // distinct from KNoteSansValeur, returned below for a service without settings in the term.
  EXPECT_EQ(CoefficientServicesDeClasse(*FBase), KNoteNonRenseignee);
  Table<TXiRelationPeriodeNotationService>().Supprimer(troisieme);
  // The term alone.
  Contexte(NotationParDefaut, T(0));
  EXPECT_EQ(CoefficientServicesDeClasse(*FBase), N(2));
  Table<TXiService>().Courant().Acceder(FServiceA);
  EXPECT_EQ(CoefficientServicesDeClasse(*FBase), KNoteSansValeur);
}

TEST_F(PeriodeNotationTest, ASubSubjectReadsItsSubjectsWayOfAveragingOverTheYear) {
  auto& relations = Table<TXiRelationPeriodeNotationService>();
  const uint32_t premier = Reglages(FServiceT, T(0), true);
  TypeRelationPeriodeNotationService relation = relations.Donnees(premier);
  relation.MoyenneParSousMatiere = true;
  relations.Modifier(premier, relation);
  Reglages(FServiceT, T(1), true);
  // The settings were written on the subject's service, but its sub-subject is made current: the
  // answers below can only come from the parent.
  Table<TXiService>().Courant().Acceder(FServiceA);
  const struct {
    const char* Nom;
    TypeChoixNotation Choix;
    int32_t Periode;
    bool Vrai;
    bool Faux;
  } cas[] = {
      {"the year", AnneeComplete, -1, true, true},
      {"term 1", NotationParDefaut, 0, true, false},
      {"term 2", NotationParDefaut, 1, false, true},
      {"term 3, no settings", NotationParDefaut, 2, false, false},
      {"all assessments", TousLesDevoirs, -1, false, false},
  };
  for (const auto& c : cas) {
    Contexte(c.Choix, c.Periode < 0 ? 0 : T(c.Periode));
    // Both flags start at true, so a false result proves that the function wrote it. Both true
    // means that the periods disagree, as over the year, where term 1 says yes and term 2 says no;
    // both false means that no setting applies.
    bool vrai = true, faux = true;
    AvecMoyenneParSousMatiereServices(*FBase, vrai, faux);
    EXPECT_EQ(vrai, c.Vrai) << c.Nom;
    EXPECT_EQ(faux, c.Faux) << c.Nom;
  }
}

TEST_F(PeriodeNotationTest, TwoServicesStandTogetherWhenActiveInAnyPeriodOfTheClass) {
  const uint32_t francais = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
  auto& services = Table<TXiService>();
  services.Courant().Acceder(francais);
  EXPECT_FALSE(ServicesActifsSurPeriodesDeClasse(*FBase, FServiceT));
  // Inactive together in the first term, active together in the second.
  Reglages(FServiceT, T(0), false);
  // Only one of the two services is active in this term. Being active separately is not enough: a
  // single period must have both active.
  Reglages(francais, T(0), true);
  EXPECT_FALSE(ServicesActifsSurPeriodesDeClasse(*FBase, FServiceT));
  Reglages(FServiceT, T(1), true);
  Reglages(francais, T(1), true);
  EXPECT_TRUE(ServicesActifsSurPeriodesDeClasse(*FBase, FServiceT));
  // One service is passed by number and the other is the current one, which the comparison must
  // leave in place.
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), francais);
}

TEST_F(PeriodeNotationTest, AClassSharesGradesAreHeldByItsGroupServiceUnlessItKeepsThem) {
  Contexte(NotationParDefaut, T(0));
  auto& services = Table<TXiService>();
  // The function answers through the cursor: it returns whether the service exists and makes
  // current the one that holds the grades, hence the check on the current row after each call.
  EXPECT_TRUE(ServicePorteurDesNotes(*FBase, FServiceT));
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceT);
  EXPECT_TRUE(ServicePorteurDesNotes(*FBase, FPart3A));
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceGroupe);
  const uint32_t reglages = Reglages(FServiceGroupe, T(0), true);
  auto& relations = Table<TXiRelationPeriodeNotationService>();
  TypeRelationPeriodeNotationService relation = relations.Donnees(reglages);
  // The flag is set on the group service's settings, not on the share's, and it is what makes the
  // class's share keep its own grades.
  relation.RefBulletinSurLaClasse = true;
  relations.Modifier(reglages, relation);
  EXPECT_TRUE(ServicePorteurDesNotes(*FBase, FPart3A));
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FPart3A);
  EXPECT_FALSE(ServicePorteurDesNotes(*FBase, 9999));
  // The service's periods, walked until the action stops.
  Reglages(FServiceT, T(1), true);
  Reglages(FServiceT, T(2), true);
  services.Courant().Acceder(FServiceT);
  std::vector<uint32_t> vues;
  EXPECT_TRUE(PourChaquePeriodeDuService(
      *FBase,
      [&](TBaseXi&, void*) {
        // Each period is made current before the action is called. Returning true at the second
        // one stops the walk, which then returns true itself.
        vues.push_back(Table<TXiPeriodeNotation>().Courant().NumeroArticleCourant());
        return vues.size() == 2;
      },
      nullptr));
  EXPECT_EQ(vues, (std::vector<uint32_t>{T(1), T(2)}));
  EXPECT_EQ(NombreElevesClasse(*FBase, F3A, EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)), 1);
}

TEST_F(PeriodeNotationTest, ALevelWithoutAUserPeriodIsOnlySeenForUserPeriods) {
  Niveau(F3A, "3e");
  // The level of 3A has no relation with the user's period. The predefined periods need none, so
  // they answer false below, as does the absence of a period.
  EXPECT_TRUE(SansRelationNiveauPeriode(*FBase, FPeriodeUtilisateur, F3A));
  for (int32_t indice = 0; indice < 6; ++indice)
    EXPECT_FALSE(SansRelationNiveauPeriode(*FBase, T(indice), F3A)) << indice;
  EXPECT_FALSE(SansRelationNiveauPeriode(*FBase, 0, F3A));
}

TEST_F(PeriodeNotationTest, AGroupsLevelsAnswerYesNoOrMixed) {
  const uint32_t troisieme = Niveau(F3A, "3e");
  const uint32_t quatrieme = Niveau(F3B, "4e");
  // SansRelationNiveauPeriodeContexte, called further down, is given no period and takes it from
  // the context.
  Contexte(ParPeriode, FPeriodeUtilisateur);
  EXPECT_EQ(SansRelationNiveauPeriodeGroupe(*FBase, FPeriodeUtilisateur, FGroupe),
            kSansRelationNiveauMixte)
      << "no pupil";
  // The two classes are of different levels, so linking one level to the period and not the other
  // gives a mixed answer.
  Composante(FGroupe, TypeGenreRessource::Classe, F3A);
  Composante(FGroupe, TypeGenreRessource::Classe, F3B);
  EXPECT_EQ(SansRelationNiveauPeriodeGroupe(*FBase, FPeriodeUtilisateur, FGroupe), 1);
  auto relation = [&](uint32_t ANiveau) {
    TypeRelationNiveauPeriodeNotation ligne =
        Table<TXiRelationNiveauPeriodeNotation>().NouvelArticle();
    ligne.NumeroNiveau = ANiveau;
    ligne.NumeroPeriodeNotation = FPeriodeUtilisateur;
    Table<TXiRelationNiveauPeriodeNotation>().Creer(ligne);
  };
  relation(troisieme);
  EXPECT_EQ(SansRelationNiveauPeriodeGroupe(*FBase, FPeriodeUtilisateur, FGroupe),
            kSansRelationNiveauMixte);
  // When a class is given it decides alone: 3A answers 0 and 3B answers 1, although their group is
  // mixed. The group is consulted only with class 0.
  EXPECT_EQ(SansRelationNiveauPeriodeContexte(*FBase, F3A, FGroupe), 0);
  EXPECT_EQ(SansRelationNiveauPeriodeContexte(*FBase, F3B, FGroupe), 1);
  relation(quatrieme);
  EXPECT_EQ(SansRelationNiveauPeriodeContexte(*FBase, 0, FGroupe), 0);
  EXPECT_EQ(SansRelationNiveauPeriodeGroupe(*FBase, T(0), FGroupe), 0);
  // A transcript template of its own.
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  classe.NumeroMaquetteReleve = 0;
  // The qualified call runs the base table's Modifier instead of the class table's own, which is
  // the one used for the standard template below.
  Table<TXiClasse>().TCustomXi::Modifier(F3A, &classe);
  EXPECT_FALSE(ClasseAvecMaquetteReleve(*FBase, F3A));
  classe.NumeroMaquetteReleve = Table<TXiMaquetteReleve>().MaquetteStandard;
  Table<TXiClasse>().Modifier(F3A, classe);
  EXPECT_TRUE(ClasseAvecMaquetteReleve(*FBase, F3A));
}

TEST_F(PeriodeNotationTest, TheRanksOfAReportLineNameTheClassAndTheGroupByName) {
  const uint32_t troisieme = Niveau(F3A, "3e");
  Niveau(F3B, "4e");
  Composante(FGroupe, TypeGenreRessource::Classe, F3A);
  TypeRelationNiveauPeriodeNotation ligne =
      Table<TXiRelationNiveauPeriodeNotation>().NouvelArticle();
  ligne.NumeroNiveau = troisieme;
  ligne.NumeroPeriodeNotation = FPeriodeUtilisateur;
  Table<TXiRelationNiveauPeriodeNotation>().Creer(ligne);
  Contexte(ParPeriode, FPeriodeUtilisateur);
  // The functions tested here take ranks by name, not record numbers. Ranks start at 1, so 0 can
  // stand for not found, and the pointer to member lets one search serve both classes and groups.
  auto rangDe = [](auto& ATable, auto ADeRang, uint32_t ANumero) {
    for (int32_t rang = 1; rang <= 10; ++rang)
      if ((ATable.*ADeRang)(rang) == ANumero) return rang;
    return 0;
  };
  auto& classes = Table<TXiClasse>();
  const int32_t rang3A = rangDe(classes, &TXiClasse::ClasseDeRangParNom, F3A);
  const int32_t rangG = rangDe(Table<TXiGroupe>(), &TXiGroupe::GroupeDeRangParNom, FGroupe);
  ASSERT_GT(rang3A, 0);
  ASSERT_GT(rangG, 0);
  // The checks below use rang3A + 1 for 3B, so the test stops here if another class comes between
  // them.
  ASSERT_EQ(classes.ClasseDeRangParNom(rang3A + 1), F3B) << "3B follows 3A by name";
  EXPECT_FALSE(SansRelationNiveauPeriodeClasse(*FBase, FPeriodeUtilisateur, rang3A));
  EXPECT_TRUE(SansRelationNiveauPeriodeClasse(*FBase, FPeriodeUtilisateur, rang3A + 1));
  EXPECT_FALSE(SansRelationNiveauPeriodeClasse(*FBase, FPeriodeUtilisateur, 0));
  EXPECT_FALSE(SansRelationNiveauPeriodeClasse(*FBase, T(0), rang3A + 1));
  EXPECT_EQ(SansRelationNiveauPeriodeGroupeDeRang(*FBase, FPeriodeUtilisateur, rangG), 0);
  // The group contains only 3A, whose level is linked, and would answer 0 by itself: the 1 comes
  // from 3B.
  EXPECT_EQ(SansRelationNiveauPeriodeContexteDeRangs(*FBase, rang3A + 1, rangG), 1)
      << "the class first";
  EXPECT_EQ(SansRelationNiveauPeriodeContexteDeRangs(*FBase, 0, rangG), 0);
  EXPECT_EQ(SansRelationNiveauPeriodeDeRangs(*FBase, T(0), rang3A + 1, rangG), 0);
}

// Martin's 3A is trimestrial, Durand's 3B semestrial; only 3B makes the group of the French
// service at first.
TEST_F(PeriodeNotationTest, AServiceStandsInAPeriodOfItsGroupsGenre) {
  auto& groupes = Table<TXiGroupe>();
  auto genreGroupe = [&](TypeGenreNotation AGenre) {
    TypeGroupe groupe = groupes.Donnees(FGroupe);
    groupe.GenreNotation = AGenre;
    groupes.Modifier(FGroupe, groupe);
  };
  // The group starts with a single semestrial class, so a mixed group has no pupil for a term
  // until 3A joins it.
  Composante(FGroupe, TypeGenreRessource::Classe, F3B);
  // The order of the lines matters: once 3A is in the group it stays there, so the cases that need
  // it absent come first.
  const struct {
    const char* Cas;
    TypeGenreNotation Groupe;
    bool AvecMartin;
    uint32_t Service;
    uint32_t Periode;
    bool Compatible;
  } cas[] = {
      {"a class of the term's genre", Aucun, false, FServiceT, T(0), true},
      {"a class of another genre", Aucun, false, FServiceT, T(3), false},
      {"a period without genre", Aucun, false, FServiceT, FPeriodeUtilisateur, true},
      {"a group of the genre", Semestrielle, false, FServiceGroupe, T(3), true},
      {"a group of another genre", Trimestrielle, false, FServiceGroupe, T(3), false},
      {"a mixed group with a pupil of the genre", Multiple, false, FServiceGroupe, T(3), true},
      {"a mixed group without", Multiple, false, FServiceGroupe, T(0), false},
      {"a mixed group once Martin is in", Multiple, true, FServiceGroupe, T(0), true},
      {"its share in 3A follows the group", Multiple, true, FPart3A, T(3), true},
  };
  bool avecMartin = false;
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Cas);
    genreGroupe(un.Groupe);
    // The flag keeps 3A from being added again by the following cases.
    if (un.AvecMartin && !avecMartin) {
      Composante(FGroupe, TypeGenreRessource::Classe, F3A);
      avecMartin = true;
    }
    // The function takes only the database, so the service and the period it compares must both be
    // current.
    Table<TXiService>().Courant().Acceder(un.Service);
    Table<TXiPeriodeNotation>().Courant().Acceder(un.Periode);
    EXPECT_EQ(GenreServiceCompatiblePeriode(*FBase), un.Compatible);
  }
  // Moving to record 0 leaves no current period, and without one no service is compatible.
  Table<TXiPeriodeNotation>().Courant().Acceder(0);
  EXPECT_FALSE(GenreServiceCompatiblePeriode(*FBase)) << "no current period";
}

TEST_F(PeriodeNotationTest, TheGuardPutsTheWholeContextBackOnAnException) {
  Contexte(NotationParDefaut, T(1));
  // The copies are taken after the context is set, so the guard has to restore the second term and
  // not the state of a fresh context.
  const TContexteNotationSauve avant = Ctx().Etat();
  const TypeChoixParNotationParGenre choix = Ctx().ChoixParNotationParGenre;
  try {
    // The guard is built inside the try block, so its destructor runs while the exception unwinds
    // and the context is already restored when the handler is entered.
    TGardeContexteNotation garde;
    Contexte(AnneeComplete, T(4), Semestrielle);
    Ctx().ChoixParNotationParGenre[Trimestrielle] = 4;
    Ctx().NumeroProfesseurCourant = 7;
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Ctx().ChoixNotationCourant, avant.ChoixNotationCourant);
  EXPECT_EQ(Ctx().NumeroPeriodeNotationCourante, avant.NumeroPeriodeNotationCourante);
  EXPECT_EQ(Ctx().GenreNotationCourant, avant.GenreNotationCourant);
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.ChoixNotation, avant.PeriodeNotationCalcul.ChoixNotation);
  EXPECT_EQ(Ctx().PeriodeNotationCalcul.DateDebutNotation,
            avant.PeriodeNotationCalcul.DateDebutNotation);
  // The choices by genre are compared as a whole: the 4 written under the guard, like the
  // teacher's number 7, must leave no trace.
  EXPECT_EQ(Ctx().ChoixParNotationParGenre, choix);
  EXPECT_EQ(Ctx().NumeroProfesseurCourant, 0u);
}

}  // namespace
}  // namespace calvane
