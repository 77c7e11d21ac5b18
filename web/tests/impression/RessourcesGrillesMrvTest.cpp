/*
 * Checks how a list of resources and a set of options become a sequence of timetable grids, and
 * what is written around them. RemplirSourcesGrilles computes the grids and puts the walk on the
 * first one; Avancer and AllerAuNumero move it, and titles, dates, holidays and page numbers then
 * concern the current grid. Tests therefore fill the source before questioning it, and refill it
 * after changing an option that affects the cutting. The printable reuses the page numbers stamped
 * on the grids to tell whose document a page belongs to.
 */
#include <gtest/gtest.h>

#include <set>

#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "web/impression/GrilleEmploiMrv.h"
#include "web/impression/ImprimableEmploiMrv.h"
#include "web/impression/OptionsGrilleMrvDeBase.h"
#include "web/impression/RessourcesGrillesMrv.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

using GIE = TypeGenreRessourceImp;

// Offers two teachers, ready options and small builders for periods, calendars and change dates.
// The helpers that list the grids refill the source themselves, so a test can change an option and
// call them again on the same source.
class RessourcesGrillesMrvTest : public testing::Test, public TBaseIcalEssai {
 protected:
  RessourcesGrillesMrvTest() {
    FDupont = Professeur("DUPONT", "Jean");
    FMartin = Professeur("MARTIN", "Anne");
    // FOptions has its own initialiser, so the object exists before this body fills it from the
    // base.
    InitialiserOptionsGrilleMrvDeBase(*FOptions, *FBase);
  }
  // The teachers keep the order given, and the grids follow it: all those of the first, then those
  // of the second.
  std::unique_ptr<TRessourcesGrillesMrv> Source(std::vector<uint32_t> AProfesseurs) {
    auto source = std::make_unique<TRessourcesGrillesMrv>(*FBase);
    TypeListeRessourceImp liste;
    for (uint32_t professeur : AProfesseurs) {
      TypeRessourceImp ressource;
      ressource.Init(professeur, GIE::ProfesseurImp);
      liste.Append(ressource);
    }
    source->SetInfosSources(liste);
    return source;
  }
  // The weeks of each grid, in order.
  std::vector<std::vector<int32_t>> SemainesDesGrilles(TRessourcesGrillesMrv& ASource) {
    std::vector<std::vector<int32_t>> grilles;
    ASource.RemplirSourcesGrilles(*FOptions);
    for (; !ASource.EstEpuise(); ASource.Avancer()) {
      std::unique_ptr<TCoursDansGrille> cours = ASource.CreerCoursDansGrilleCourante(*FOptions);
      // A cast to a reference throws if the grid was built with another kind of coordinates, so a
      // wrong type can't pass unnoticed.
      const auto& coords = dynamic_cast<const TCoordsUtilesEmploiMrv&>(cours->CoordsUtiles());
      std::vector<int32_t> semaines;
      // Weeks are numbered from 1 and the last one is included.
      for (int32_t semaine = 1; semaine <= KDerniereSemaineEmploi; ++semaine)
        if (coords.Domaine().Contient(semaine)) semaines.push_back(semaine);
      grilles.push_back(semaines);
    }
    return grilles;
  }

  uint32_t Periode(const char* ALibelle, const TypeDomaine& ASemaines) {
    TypePeriodeCalendrier periode;
    periode.Libelle = ALibelle;
    periode.DomainePeriode = ASemaines;
    return TableDeBase<TXiPeriodeCalendrier>(*FBase).Creer(periode);
  }
  // The rank decides the order of calendars when one grid a period is printed.
  uint32_t Calendrier(const char* ALibelle, uint32_t ARang) {
    TypeCalendrier calendrier;
    calendrier.Libelle = ALibelle;
    calendrier.ModeleCalendrier = Personnalise;
    calendrier.Rang = ARang;
    return TableDeBase<TXiCalendrier>(*FBase).Creer(calendrier);
  }
  void LierPeriode(uint32_t APeriode, uint32_t ACalendrier) {
    TypeRelationAlternancePeriodeCalendrierCalendrier lien;
    // Takes the first alternation of the base, which must hold at least one, since the iterator is
    // read without a test.
    lien.NumeroAlternance = *TableDeBase<TXiAlternance>(*FBase).ListeNumeros().begin();
    lien.NumeroPeriodeCalendrier = APeriode;
    lien.NumeroCalendrier = ACalendrier;
    TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(*FBase).Creer(lien);
  }
  // The teacher's week-by-week timetable last changed on that date in that week.
  void Modifie(uint32_t AProfesseur, int32_t ASemaine, TDateTime ADate,
               TypeGenreModificationRessource AGenre) {
    auto& table = TableDeBase<TXiModificationRessource>(*FBase);
    // There is one row for a resource and a kind of change, holding a date for each week; 0 means
    // that there is none yet.
    const uint32_t ligne = table.ModificationDeRessource(ProfesseurEx, AProfesseur, AGenre);
    TypeModificationRessource modification;
    // The existing row is loaded first so that the dates of other weeks survive. Without it,
    // recording week 3 for Dupont would erase week 2.
    if (ligne != 0) modification = table.Donnees(ligne);
    modification.GenreRessourceEx = ProfesseurEx;
    modification.NumeroRessource = AProfesseur;
    modification.GenreModification = AGenre;
    // Weeks count from 1 but the array from 0, so week 3 goes in slot 2.
    modification.DatesModification[static_cast<size_t>(ASemaine - 1)] = ADate;
    if (ligne != 0)
      table.Modifier(ligne, modification);
    else
      table.Creer(modification);
  }
  // Each grid's period and weeks, in order.
  std::vector<std::pair<uint32_t, std::vector<int32_t>>> PeriodesDesGrilles(
      TRessourcesGrillesMrv& ASource) {
    std::vector<std::pair<uint32_t, std::vector<int32_t>>> grilles;
    ASource.RemplirSourcesGrilles(*FOptions);
    // The same walk as in SemainesDesGrilles, but it reads the period and weeks from the source
    // itself without creating the courses of each grid.
    for (; !ASource.EstEpuise(); ASource.Avancer()) {
      std::vector<int32_t> semaines;
      for (int32_t semaine = 1; semaine <= KDerniereSemaineEmploi; ++semaine)
        if (ASource.DomaineCourant().Contient(semaine)) semaines.push_back(semaine);
      grilles.emplace_back(ASource.PeriodeCourante(), semaines);
    }
    return grilles;
  }

  uint32_t FDupont = 0;
  uint32_t FMartin = 0;
  // Held by pointer because one test hands it over to a printable; after that move FOptions is
  // null and the options must be read through the printable.
  std::unique_ptr<TOptionsImprimableEmploiMrv> FOptions =
      std::make_unique<TOptionsImprimableEmploiMrv>();
};

// Two active weeks give two grids, numbered from 1. Past the last one the walk is exhausted and
// the current number is 0.
TEST_F(RessourcesGrillesMrvTest, AWeekByWeekTimetableHasAGridPerWeekInOrder) {
  FOptions->FEstZAVParSemaine = true;
  FOptions->FDomaineActif.AjouterSemaine(5);
  FOptions->FDomaineActif.AjouterSemaine(3);
  auto source = Source({FDupont});
  EXPECT_EQ(source->RemplirSourcesGrilles(*FOptions), 2);
  ASSERT_EQ(source->NumeroCourant(), 1);
  source->Avancer();
  EXPECT_EQ(source->NumeroCourant(), 2);
  source->Avancer();
  EXPECT_TRUE(source->EstEpuise());
  EXPECT_EQ(source->NumeroCourant(), 0);
}

TEST_F(RessourcesGrillesMrvTest, AWeekATrancheCutsTheWeeksIntoGridsOfTheirCount) {
  FOptions->FEstZAVParSemaine = true;
  FOptions->FEstUneTrancheParSemaine = true;
  FOptions->FNbTranchesParGrille = 10;
  // 23 weeks by ten make grids of weeks 1 to 10, 11 to 20 and 21 to 23; the last one is simply
  // shorter.
  FOptions->FDomaineActif.AjouterIntervalle(1, 23);
  auto source = Source({FDupont});
  const std::vector<std::vector<int32_t>> grilles = SemainesDesGrilles(*source);
  ASSERT_EQ(grilles.size(), 3u);
  EXPECT_EQ(grilles[0].size(), 10u);
  EXPECT_EQ(grilles[1].size(), 10u);
  EXPECT_EQ(grilles[2], (std::vector<int32_t>{21, 22, 23}));
}

// No resource, or grids of no week in the one-column-a-week layout: no grid, the walk at its end.
TEST_F(RessourcesGrillesMrvTest, NoResourceOrNoWeekAGridGivesNoGrid) {
  const struct {
    const char* Cas;
    std::vector<uint32_t> Professeurs;
    int32_t TranchesParGrille;
  } cas[] = {{"no resource", {}, 10}, {"no week a grid", {FDupont}, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    FOptions->FEstZAVParSemaine = true;
    FOptions->FEstUneTrancheParSemaine = true;
    FOptions->FNbTranchesParGrille = c.TranchesParGrille;
    FOptions->FDomaineActif = Semaines(1, 23);
    auto source = Source(c.Professeurs);
    EXPECT_EQ(source->RemplirSourcesGrilles(*FOptions), 0);
    EXPECT_TRUE(source->EstEpuise());
    EXPECT_EQ(source->NumeroCourant(), 0);
  }
}

// Pages 1 and 2 stamped with Dupont's week then Martin's: page 3, which no grid was stamped
// with, belongs to Martin, as page 2; the walk's place is kept.
TEST_F(RessourcesGrillesMrvTest, APageWithoutGridBelongsToTheResourceOfTheLastStampedPage) {
  FOptions->FEstZAVParSemaine = true;
  FOptions->FDomaineActif.AjouterSemaine(2);
  auto source = Source({FDupont, FMartin});
  ASSERT_EQ(source->RemplirSourcesGrilles(*FOptions), 2);
  source->AffecterNumeroPageDansGrilleCourante(1);
  source->Avancer();
  source->AffecterNumeroPageDansGrilleCourante(2);
  // Looking up a page searches the grids, so the position is noted here to check that the search
  // leaves the walk where it was.
  const int32_t courant = source->NumeroCourant();
  EXPECT_EQ(source->GetRessourcePrincipalPageNumero(1).Numero, FDupont);
  EXPECT_EQ(source->GetRessourcePrincipalPageNumero(3).Numero, FMartin);
  EXPECT_EQ(source->GetRessourcePrincipalPageNumero(3).Genre, GIE::ProfesseurImp);
  // Page 0 comes before the first stamped page, so there is no earlier grid to fall back on and
  // the resource is empty.
  EXPECT_EQ(source->GetRessourcePrincipalPageNumero(0).Numero, 0u) << "no page matches";
  EXPECT_EQ(source->NumeroCourant(), courant);
}

// Only the weeks with a course of the teacher, when the rendering asks for them: weeks 2, 4, 6
// and 8 of the ten make grids of three weeks, then one.
TEST_F(RessourcesGrillesMrvTest, OnlyTheWeeksWithACourseFillTheGridsWhenAsked) {
  TypeDomaine semaines;
  for (const int32_t semaine : {2, 4, 6, 8}) semaines.AjouterSemaine(semaine);
  const uint32_t cours = CoursSemaines(0, 1, semaines);
  Lien(cours, TypeGenreRessource::Professeur, FDupont);
  FOptions->FEstZAVParSemaine = true;
  FOptions->FEstUneTrancheParSemaine = true;
  FOptions->FNbTranchesParGrille = 3;
  FOptions->FDomaineActif = Semaines(1, 10);
  // Day 0 is Monday, so these are the five days from Monday to Friday.
  FOptions->FRenduGrille->FJoursUtiles = {0, 1, 2, 3, 4};
  FOptions->FRenduGrille->FSeulementTranchesUtiles = true;
  auto source = Source({FDupont});
  EXPECT_EQ(SemainesDesGrilles(*source), (std::vector<std::vector<int32_t>>{{2, 4, 6}, {8}}));
  // With the filter off, the ten weeks are cut as they stand, into grids of 3, 3, 3 and 1.
  FOptions->FRenduGrille->FSeulementTranchesUtiles = false;
  EXPECT_EQ(SemainesDesGrilles(*source).size(), 4u) << "ten weeks by three";
}

TEST_F(RessourcesGrillesMrvTest, ANewResourceAsksForANewPageAndStartsANewDocument) {
  FOptions->FEstZAVParSemaine = true;
  FOptions->FDomaineActif.AjouterIntervalle(2, 3);
  auto source = Source({FDupont, FMartin});
  // The pointer is about to move into the printable, so a reference is kept to go on driving the
  // same source.
  TRessourcesGrillesMrv& grilles = *source;
  TRapport rapport;
  auto* imprimable =
      new TImprimableEmploiMrv(rapport, *FBase, std::move(FOptions), std::move(source));
  // FOptions has been moved away, so the options are read from the printable, their new owner.
  grilles.RemplirSourcesGrilles(imprimable->OptionsGrille());
  // Dupont's two weeks on pages 1 and 2, Martin's first on page 3.
  const bool sauts[] = {false, false, true, false};
  for (int32_t numero = 1; numero <= 4; ++numero) {
    grilles.AllerAuNumero(numero);
    EXPECT_EQ(grilles.CourantDemandeSautPageAnticipe(), sauts[numero - 1]) << numero;
    // The fourth grid stays unstamped on purpose, which leaves page 4 without a grid for the last
    // check.
    if (numero <= 3) grilles.AffecterNumeroPageDansGrilleCourante(numero);
  }
  std::string nom;
  // The document takes the name of the page's resource, so pages 1 and 2 give the same name and
  // page 3 starts another.
  imprimable->NouveauDocument(1, nom);
  EXPECT_EQ(nom, "DUPONT Jean");
  imprimable->NouveauDocument(2, nom);
  EXPECT_EQ(nom, "DUPONT Jean");
  imprimable->NouveauDocument(3, nom);
  EXPECT_EQ(nom, "MARTIN Anne");
  // A page without a grid of its own belongs to the last resource printed before it.
  imprimable->NouveauDocument(4, nom);
  EXPECT_EQ(nom, "MARTIN Anne");
}

// A title source whose long and short titles are given: the abbreviated one is "Court".
class TSourceTitres : public TRessourcesGrillesMrv {
 public:
  TSourceTitres(TBaseXiMrv& ABase, std::string ALong, std::string ACourt)
      : TRessourcesGrillesMrv(ABase), FLong(std::move(ALong)), FCourt(std::move(ACourt)) {}
  // Ignores the options and the current grid, so the test alone controls the text for each length.
  // A length other than long or short gives "Court".
  std::string StrTitreGrilleCourante(const TOptionsImprimableGrille&, TypeLongueurLibelle ALongueur,
                                     bool) override {
    return ALongueur == tiLibelleLong ? FLong : ALongueur == tiLibelleCourt ? FCourt : "Court";
  }
  std::string FLong;
  std::string FCourt;
};

// The title is the long one when it fits its line, else the short one, else the abbreviated one.
TEST_F(RessourcesGrillesMrvTest, ATitleTooLongForItsLineTakesTheShortThenTheAbbreviatedLabel) {
  // On a block 4000 wide, 400 letters leave at most ten pixels each, so this title can't fit on
  // its line.
  const std::string large(400, 'W');
  // The first title fits as it is; the second is too long and gives way to the short one; in the
  // third both are too long, which leaves the abbreviated label.
  const struct {
    std::string Long;
    std::string Court;
    std::string Ecrit;
  } cas[] = {{"Emploi du temps de DUPONT Jean", "EDT DUPONT", "Emploi du temps de DUPONT Jean"},
             {large, "EDT DUPONT", "EDT DUPONT"},
             {large, large, "Court"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Ecrit);
    TRapport rapport;
    auto options = std::make_unique<TOptionsImprimableEmploiMrv>();
    InitialiserOptionsGrilleMrvDeBase(*options, *FBase);
    // The report owns the printable, which in turn owns the options and the title source, so
    // nothing is freed by hand.
    auto* imprimable =
        new TImprimableEmploiMrv(rapport, *FBase, std::move(options),
                                 std::make_unique<TSourceTitres>(*FBase, c.Long, c.Court));
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    bloc.Reset(canvas, {0, 0, 4000, 6000});
    imprimable->ImprimerTitreGrille(bloc);
    std::vector<std::string> textes;
    // A text line of the journal is the word, a position, then the text. From "Texte 10,20 Court"
    // the search starts at index 6, finds the space at 11 and keeps "Court". Spaces inside the
    // title are kept, since only the first one after the position is used.
    for (const std::string& appel : *journal)
      if (appel.starts_with("Texte ")) textes.push_back(appel.substr(appel.find(' ', 6) + 1));
    // Stops the test here when nothing was written, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.front(), c.Ecrit);
  }
}

// A header line of blanks is none; the tranche names take the hour font's sizes.
TEST_F(RessourcesGrillesMrvTest, ABlankHeaderPrintsNoLineAndTranchesTakeTheHourFontsSizes) {
  TRapport rapport;
  auto options = std::make_unique<TOptionsImprimableEmploiMrv>();
  InitialiserOptionsGrilleMrvDeBase(*options, *FBase);
  // Sizes of its own for the tranche font, so that the propagation has something to overwrite.
  options->FPoliceTranches.FTailleSouhaitee = 14;
  options->FPoliceTranches.FTailleMin = 12;
  auto* imprimable =
      new TImprimableEmploiMrv(rapport, *FBase, std::move(options), Source({FDupont}));
  imprimable->FEntete = "   ";
  // Three spaces count as no header at all: the list is empty rather than holding one blank line.
  EXPECT_TRUE(imprimable->GetLignesEntete().empty());
  imprimable->FEntete = "Collège";
  EXPECT_EQ(imprimable->GetLignesEntete(), std::vector<std::string>{"Collège"});
  // The sizes are copied by this call, not when the options are set, so they must be compared
  // after it.
  imprimable->PropagerPoliceImprimable();
  const TOptionsImprimableEmploiMrv& propagees = imprimable->OptionsEmploi();
  // The hour font as the propagation left it, the tranche font's own 14 and 12 gone.
  EXPECT_EQ(propagees.FPoliceTranches.FTailleSouhaitee, propagees.FPoliceHoraires.FTailleSouhaitee);
  EXPECT_EQ(propagees.FPoliceTranches.FTailleMin, propagees.FPoliceHoraires.FTailleMin);
  EXPECT_NE(propagees.FPoliceTranches.FTailleSouhaitee, 14);
}

TEST_F(RessourcesGrillesMrvTest, TheTitleReplacesTheDateTagByTheWeeksDates) {
  FOptions->FEstZAVParSemaine = true;
  FOptions->FDomaineActif.AjouterSemaine(2);
  FOptions->FRenduGrille->FJoursUtiles = {0, 1, 2, 3, 4};
  auto titre = std::make_unique<TOptionsTitreEmploiMrv>(*FBase);
  // The tag is written in the title and also registered in FBalisesTitre on the next line, the two
  // halves the replacement works from.
  titre->FTexteTitre = "Grille - " + TImpBaliseListe::GetTexteBaliseType(BaliseImpDate);
  titre->FBalisesTitre.Add(GenreDomaineImp, BaliseImpDate);
  FOptions->FOptionsTitre = std::move(titre);
  auto source = Source({FDupont});
  source->RemplirSourcesGrilles(*FOptions);
  // Week 2 runs from Monday 8 to Friday 12 September 2014, the five useful days set above.
  EXPECT_EQ(source->StrTitreGrilleCourante(*FOptions, tiLibelleLong, true),
            "Grille - du 08 au 12 septembre 2014");
  // Without a title text the resource names its grid.
  FOptions->FOptionsTitre->FTexteTitre.clear();
  // With an empty text the source doesn't print an empty title; it falls back on the name of the
  // resource.
  EXPECT_EQ(source->StrTitreGrilleCourante(*FOptions, tiLibelleLong, true), "DUPONT Jean");
}

TEST_F(RessourcesGrillesMrvTest, AOneWeekGridDatesItsDaysAndNamesItsHolidays) {
  FOptions->FEstZAVParSemaine = true;
  FOptions->FDomaineActif.AjouterSemaine(2);
  // 10 September 2014 is the Wednesday of week 2, so day index 2 is the one expected to be a
  // holiday.
  Ferie(EncoderDate(2014, 9, 10), EncoderDate(2014, 9, 10), "Pont");
  auto source = Source({FDupont});
  source->RemplirSourcesGrilles(*FOptions);
  // When the grid covers one week a tranche is a day and can carry its date. The flag chooses
  // between the full day name and the short one.
  EXPECT_EQ(source->TexteTranche(0, true, *FOptions), "lundi 08/09");
  EXPECT_EQ(source->TexteTranche(4, false, *FOptions), "ven. 12/09");
  EXPECT_EQ(source->TexteJourFerie(2, 2, *FOptions), "Férié");
  EXPECT_EQ(source->TexteJourFerie(1, 1, *FOptions), "");
  // A column a week: the week's dates.
  FOptions->FEstUneTrancheParSemaine = true;
  EXPECT_EQ(source->TexteTranche(2, true, *FOptions), "08/09 - 12/09");
  EXPECT_EQ(source->TexteJourFerie(2, 2, *FOptions), "Férié");
  EXPECT_EQ(source->TexteJourFerie(2, 1, *FOptions), "");
  // Past the school year's last day.
  EXPECT_EQ(source->TexteJourFerie(46, 0, *FOptions), "Férié");
}

// A column for Monday stands for two different dates here, so it can carry neither a date nor a
// holiday, even though week 2 does contain one.
TEST_F(RessourcesGrillesMrvTest, AGridOfSeveralWeeksNamesItsDaysWithoutDatesOrHolidays) {
  FOptions->FEstZAVParSemaine = false;
  FOptions->FDomaineActif.AjouterIntervalle(2, 3);
  FOptions->FNoPeriodeActive = Periode("Quinze jours", Semaines(2, 3));
  Ferie(EncoderDate(2014, 9, 10), EncoderDate(2014, 9, 10), "Pont");
  auto source = Source({FDupont});
  source->RemplirSourcesGrilles(*FOptions);
  ASSERT_FALSE(source->EstEpuise());
  // Makes sure that the grid really covers several weeks; with a single week the expectations
  // below would not apply.
  ASSERT_GT(source->DomaineCourant().NombreSemaines(), 1);
  EXPECT_EQ(source->TexteTranche(0, true, *FOptions), "lundi");
  EXPECT_EQ(source->TexteJourFerie(2, 2, *FOptions), "");
}

TEST_F(RessourcesGrillesMrvTest, OneGridAPeriodTakesTheLinkedPeriodsByCalendarThenWeeks) {
  // Created out of order, and linked out of order below, so the expected sequence can't come from
  // row numbers: calendars go by rank, then periods by their weeks.
  const uint32_t trimestre2 = Periode("Trimestre 2", Semaines(13, 24));
  const uint32_t trimestre1 = Periode("Trimestre 1", Semaines(1, 12));
  // Left without a calendar link, this period gets no grid and is also dropped by
  // OrdonnerPeriodes.
  const uint32_t sansCalendrier = Periode("Libre", Semaines(30, 31));
  const uint32_t semestre1 = Periode("Semestre 1", Semaines(1, 24));
  const uint32_t trimestres = Calendrier("Trimestres", 1);
  const uint32_t semestres = Calendrier("Semestres", 2);
  LierPeriode(semestre1, semestres);
  LierPeriode(trimestre2, trimestres);
  LierPeriode(trimestre1, trimestres);
  FOptions->FGrilleAImprimer = impUneGrilleParPeriode;
  FOptions->FDomaineActif = Semaines(1, 44);
  auto source = Source({FDupont});
  const auto grilles = PeriodesDesGrilles(*source);
  ASSERT_EQ(grilles.size(), 3u);
  EXPECT_EQ(grilles[0].first, trimestre1);
  EXPECT_EQ(grilles[1].first, trimestre2);
  EXPECT_EQ(grilles[2].first, semestre1);
  EXPECT_EQ(grilles[1].second.front(), 13);
  EXPECT_EQ(grilles[1].second.back(), 24);
  EXPECT_EQ(OrdonnerPeriodes(*FBase, {sansCalendrier, trimestre1}),
            std::vector<uint32_t>{trimestre1});
  // By fortnights, a period gives a grid of each fortnight's weeks.
  FOptions->FEstZAVParQuinzaine = true;
  const auto quinzaines = PeriodesDesGrilles(*source);
  ASSERT_EQ(quinzaines.size(), 6u);
  const auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  for (size_t rang = 0; rang < 2; ++rang) {
    EXPECT_EQ(quinzaines[rang].first, trimestre1);
    // The product is an intersection: the weeks of the term that belong to the given fortnight.
    // Fortnights count from 1, hence the added one.
    TypeDomaine attendu =
        Semaines(1, 12) * annee.GetDomaineFrequence(static_cast<int32_t>(rang) + 1);
    EXPECT_EQ(quinzaines[rang].second.front(), attendu.PremiereSemaine()) << rang;
    EXPECT_EQ(quinzaines[rang].second.size(), static_cast<size_t>(attendu.NombreSemaines()))
        << rang;
  }
  // Nothing to print without weeks.
  FOptions->FDomaineActif = TypeDomaine();
  EXPECT_TRUE(PeriodesDesGrilles(*source).empty());
}

// The whole year is a period of the base, linked to a calendar like the terms: one grid a period
// prints the term, never the whole year.
TEST_F(RessourcesGrillesMrvTest, OneGridAPeriodNeverPrintsTheWholeYear) {
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(*FBase);
  uint32_t annee = periodes.PeriodeAnneeComplete();
  // The base may already define its whole-year period; one is created and declared as such only if
  // it is missing.
  if (annee == 0) {
    annee = Periode("Année", Semaines(1, 44));
    periodes.DefinirPeriodeAnneeComplete(annee);
  }
  const uint32_t trimestre1 = Periode("Trimestre 1", Semaines(1, 12));
  const uint32_t trimestres = Calendrier("Trimestres", 1);
  // The whole year is linked like a term, so it is left out for being the whole year and not for
  // want of a calendar.
  LierPeriode(annee, trimestres);
  LierPeriode(trimestre1, trimestres);
  FOptions->FGrilleAImprimer = impUneGrilleParPeriode;
  FOptions->FDomaineActif = Semaines(1, 44);
  auto source = Source({FDupont});
  const auto grilles = PeriodesDesGrilles(*source);
  ASSERT_EQ(grilles.size(), 1u);
  EXPECT_EQ(grilles[0].first, trimestre1);
}

TEST_F(RessourcesGrillesMrvTest, OnlyTimetablesChangedSinceTheDateArePrintedWhenAsked) {
  // Dates count days, with the hour as a fraction: the limit set below, plus 0.5, is noon on 1
  // October 2014.
  const TDateTime reference = EncoderDate(2014, 10, 1);
  FOptions->FEstZAVParSemaine = true;
  FOptions->FDomaineActif = Semaines(2, 4);
  FOptions->FImprimerEmploisModifies = true;
  FOptions->FDateModification = reference + 0.5;
  // Week 2 changed three days too early and is left out. Week 3 changed at 0.1 of the reference
  // day, before noon but on the same day, so it is kept.
  Modifie(FDupont, 2, reference - 3, gmrZavActualise);
  Modifie(FDupont, 3, reference + 0.1, gmrZavActualise);
  // Only a per-period change, and Martin never changed.
  Modifie(FMartin, 4, reference + 2, gmrZav);
  auto source = Source({FDupont, FMartin});
  // Changed the reference day, before its hour, counts: days are compared.
  EXPECT_EQ(PeriodesDesGrilles(*source),
            (std::vector<std::pair<uint32_t, std::vector<int32_t>>>{{0, {3}}}));
  // With a date of 0, this room is reported as changed although the test records no change for it.
  EXPECT_TRUE(
      EmploiModifieDepuis(*FBase, GIE::SalleImp, 1, Semaines(1, 2), 0, KModificationsParPeriode));
  // The same change of Martin's is found when per-period changes are asked for and missed with
  // weekly ones: the two kinds are kept apart.
  EXPECT_TRUE(EmploiModifieDepuis(*FBase, GIE::ProfesseurImp, FMartin, Semaines(4, 4), reference,
                                  KModificationsParPeriode));
  EXPECT_FALSE(EmploiModifieDepuis(*FBase, GIE::ProfesseurImp, FMartin, Semaines(4, 4), reference,
                                   KModificationsHebdomadaires));
  // A grid of several weeks a column each is kept when one of its weeks changed.
  FOptions->FEstUneTrancheParSemaine = true;
  // Weeks 2 to 4 by two make the grids {2, 3} and {4}. Week 3 changed, so the first is kept whole,
  // with the unchanged week 2, and the second is dropped.
  FOptions->FNbTranchesParGrille = 2;
  EXPECT_EQ(PeriodesDesGrilles(*source),
            (std::vector<std::pair<uint32_t, std::vector<int32_t>>>{{0, {2, 3}}}));
  // No week a grid means no grid at all, with the change filter on as well.
  FOptions->FNbTranchesParGrille = 0;
  EXPECT_TRUE(PeriodesDesGrilles(*source).empty());
}

// Léa leaves 6A on Friday 3 October 2014 (week 5) for 6B: her grid of the first term shows the
// courses of both classes, each where she attended it.
TEST_F(RessourcesGrillesMrvTest, APupilsTermGridShowsTheCoursesOfEachClassSheWasIn) {
  const uint32_t lea = Eleve("PETIT", "Léa");
  // Enrols the pupil in one class between two dates; called twice, it gives her a history with two
  // classes in the same term.
  const auto inscrire = [&](uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve inscription;
    inscription.NumeroEleve = lea;
    inscription.NumeroRessource = AClasse;
    inscription.DateDebut = ADebut;
    inscription.DateFin = AFin;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
  };
  const uint32_t classe6A = NouvelleClasse("6A");
  const uint32_t classe6B = NouvelleClasse("6B");
  inscrire(classe6A, EncoderDate(2014, 9, 1), EncoderDate(2014, 10, 3));
  // The second enrolment starts on the Monday after the first one ends, at week 6, so the two
  // don't overlap.
  inscrire(classe6B, EncoderDate(2014, 10, 6), EncoderDate(2015, 7, 3));
  // Both courses run over the whole term, weeks 1 to 12, so it is the enrolment dates that limit
  // what she attended.
  const uint32_t cours6A = CoursSemaines(0, 1, Semaines(1, 12));
  Lien(cours6A, TypeGenreRessource::Classe, classe6A);
  const uint32_t cours6B = CoursSemaines(1, 1, Semaines(1, 12));
  Lien(cours6B, TypeGenreRessource::Classe, classe6B);
  FOptions->FNoPeriodeActive = Periode("Trimestre 1", Semaines(1, 12));
  FOptions->FDomaineActif = Semaines(1, 44);
  // Built by hand because the Source helper makes teachers, and this grid needs a pupil.
  auto source = std::make_unique<TRessourcesGrillesMrv>(*FBase);
  TypeListeRessourceImp liste;
  TypeRessourceImp ressource;
  ressource.Init(lea, GIE::EleveImp);
  liste.Append(ressource);
  source->SetInfosSources(liste);
  ASSERT_EQ(source->RemplirSourcesGrilles(*FOptions), 1);
  std::unique_ptr<TCoursDansGrille> grille = source->CreerCoursDansGrilleCourante(*FOptions);
  // The courses must be loaded before TableCours is read.
  grille->InitialiserCours(*FOptions, false);
  // A set, so that a course listed on more than one row counts once and the order of the rows
  // doesn't matter.
  std::set<uint32_t> cours;
  for (int32_t rang = 0; rang < grille->TableCours().Nombre(); ++rang)
    cours.insert(grille->TableCours().Ligne(rang).NumeroCours);
  EXPECT_EQ(cours, (std::set<uint32_t>{cours6A, cours6B}));
}

TEST_F(RessourcesGrillesMrvTest, TheSubtitleNamesMainTeachersOrTheClassesTheyLead) {
  auto& principaux = TableDeBase<TXiRelationClassePP>(*FBase);
  // For class 3B, Martin is linked before Dupont, yet the class's subtitle is expected in name
  // order, with DUPONT first.
  principaux.Creer(TypeRelationClassePP{0, FClasseB, FMartin});
  principaux.Creer(TypeRelationClassePP{0, FClasseB, FDupont});
  FOptions->FEstZAVParSemaine = true;
  FOptions->FDomaineActif.AjouterSemaine(2);
  auto source = Source({FDupont});
  source->RemplirSourcesGrilles(*FOptions);
  // Nothing unless asked.
  EXPECT_EQ(source->StrSousTitreGrilleCourante(*FOptions, tiLibelleLong), "");
  // Each bit asks for one kind of information: bit 0 for the classes a teacher leads, and bit 7,
  // used further down, for the main teachers of a class.
  FOptions->FInfosComplementaires.Infos = 1u << 0;
  EXPECT_EQ(source->StrSousTitreGrilleCourante(*FOptions, tiLibelleLong),
            "Professeur principal de la classe 3B");
  // A second class turns the wording to the plural. 3A is named first although 3B was linked
  // earlier, so the list doesn't follow the order of the links.
  principaux.Creer(TypeRelationClassePP{0, FClasseA, FDupont});
  EXPECT_EQ(source->StrSousTitreGrilleCourante(*FOptions, tiLibelleAbrege),
            "PP des classes 3A, 3B");

  // A second source of a class rather than a teacher, filled with the same options, so the two
  // readings of the flags can be compared.
  TRessourcesGrillesMrv classes(*FBase);
  TypeListeRessourceImp liste;
  TypeRessourceImp classe;
  classe.Init(FClasseB, GIE::ClasseImp);
  liste.Append(classe);
  classes.SetInfosSources(liste);
  classes.RemplirSourcesGrilles(*FOptions);
  // The teacher's flag does not ask for a class's main teachers.
  EXPECT_EQ(classes.StrSousTitreGrilleCourante(*FOptions, tiLibelleLong), "");
  FOptions->FInfosComplementaires.Infos = 1u << 7;
  // With this name format the teachers appear by surname alone.
  FOptions->FInfosComplementaires.FormatNomProf = 1u << 2;
  EXPECT_EQ(classes.StrSousTitreGrilleCourante(*FOptions, tiLibelleLong),
            "Professeurs principaux : DUPONT, MARTIN");
  // The length asked for shortens the introduction and leaves the names as they are.
  EXPECT_EQ(classes.StrSousTitreGrilleCourante(*FOptions, tiLibelleCourt),
            "Prof. princi. : DUPONT, MARTIN");
}

}  // namespace
}  // namespace calvane
