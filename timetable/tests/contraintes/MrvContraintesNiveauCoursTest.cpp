/*
 * Checks how course-level constraints mark the places of a weekly grid as refused or give them a
 * weight. The fixture builds a constraint set over a trial database, with closed periods and
 * unavailabilities or wishes registered, and one course that each test then alters. A test writes
 * its rows first, then runs an evaluation, which fills the shared place values that the assertions
 * read. Rows changed after an evaluation have no effect on those values until the next one. The
 * last test adds public holidays to the same set and lays out its own grid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesNiveauCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// A course of one place, weeks 1 and 3 of frequency 1, 2 and 4 of frequency 2.
class ContraintesNiveauCours : public ::testing::Test {
 protected:
  ContraintesNiveauCours() {
    auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.Base);
    annee.SetDomaineFrequence(1, DomaineDe({1, 3}));
    annee.SetDomaineFrequence(2, DomaineDe({2, 4}));
    auto& calculateur = ParametresDeBase<TParametresCalculateur>(*FEssai.Base);
    // The two weights are read back by the wish test: 30 goes to a wished place as it stands,
    // while the odd 41 is halved to 20, which shows that the half is rounded down.
    calculateur.SetOptionsCalcul(VoeuCours, 30);
    calculateur.SetOptionsCalcul(Regroupement, 41);
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
    // The grid must be put into the context before the move on the next statement, since the
    // pointer is null afterwards. It is the same grid that sizes FValeurs.
    contexte->InfoBase = essai::GrilleHuitPlaces();
    FJeu = std::make_unique<TJeuDeContraintesCours>(*FEssai.Base, nullptr, std::move(contexte),
                                                    TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContraintePeriodesClotureesCours>(FEssai.Base.get()));
    contraintes.push_back(
        std::make_unique<TContrainteIndisponibilitesEtVoeuxCours>(FEssai.Base.get()));
    FJeu->AjouterContraintes(ncContrainteDeCours, std::move(contraintes));
    FCours = FEssai.Cours();
    Modifier([](TypeCours& ALigne) {
      // With a duration of one place, the start and the occupied place coincide, so an
      // unavailability at place 5 concerns start 5 and not start 4.
      ALigne.Duree = 1;
      // Both week choices are kept by default, so a refusal for the week choice can only come from
      // a test that narrows this set or adds a child course.
      ALigne.ChoixSemaine = {S1, S2};
      ALigne.IdentifiantCours = 7;
    });
  }
  // Reads a copy of the row, lets the callback change it and writes it back, so fields the
  // callback leaves alone keep their values. A course number of 0 stands for the fixture's own
  // course.
  template <class F>
  void Modifier(F AModification, uint32_t ACours = 0) {
    auto& cours = FEssai.Table<TXiCours>();
    const uint32_t numero = ACours ? ACours : FCours;
    TypeCours ligne = cours.Donnees(numero);
    AModification(ligne);
    cours.Modifier(numero, ligne);
  }
  // Covers a single place, given as both start and end, on weeks 1 to 4 of the fixture's course.
  // Call it before Evaluer.
  void Dispo(TypeGenreDisponibilite AGenre, uint32_t APlace) {
    FEssai.Table<TXiDisponibilite>().Creer(
        TypeDisponibilite{0, GA_Cours, FCours, APlace, APlace, AGenre, DomaineDe({1, 2, 3, 4})});
  }
  // Diagnostics listed in AInactifs are switched off for this run only; the default empty set
  // leaves them all on. Single-place mode goes through a different entry point and judges place
  // 10, so a test using that mode has to put its data on place 10.
  void Evaluer(TypeDiagnostics AInactifs = {},
               TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles) {
    FJeu->ContexteCours().CoursAEvaluer.PlaceUnique = 10;
    if (AMode == meEvaluerCoursPlaceUnique)
      FJeu->DiagnosticCoursAPlaceUnique(TypeDateEffet{}, FCours, DomaineDe({1, 2, 3, 4}), 10,
                                        FValeurs, AInactifs, nullptr, nullptr, cModeManuel,
                                        nullptr);
    else
      FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, FCours, DomaineDe({1, 2, 3, 4}), AMode,
                                            nullptr, nullptr, AInactifs, FValeurs, cModeManuel);
  }
  // Asks for both the refusal and its reason, in that one week. A place refused for another
  // reason, or one that carries the diagnostic but stays possible, gives false.
  bool Refus(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ADiagnostic) const {
    return !FValeurs.Possible(ASemaine, APlace) &&
           FValeurs.DiagnosticsALaPlace(APlace, DomaineDe({ASemaine})).Contient(ADiagnostic);
  }

  // Declared before FJeu so that it is destroyed after it: the constraint set and its constraints
  // are built on references and raw pointers to this base.
  essai::TBaseCalculEssai FEssai;
  std::unique_ptr<TJeuDeContraintesCours> FJeu;
  TValeursPlaces FValeurs{essai::GrilleHuitPlaces()};
  uint32_t FCours = 0;
};

TEST_F(ContraintesNiveauCours, SeulementS1RefuseToutesLesPlacesDesSemainesDeuxiemes) {
  // S1 alone keeps the weeks of frequency 1, that is 1 and 3, so weeks 2 and 4 must be refused on
  // all 40 places.
  Modifier([](TypeCours& ALigne) { ALigne.ChoixSemaine = {S1}; });
  Dispo(GD_IndisponibiliteDure, 5);
  Evaluer();
  for (uint32_t place = 0; place < 40; ++place) {
    EXPECT_TRUE(Refus(2, place, DiagChoixSemaineCours)) << place;
    EXPECT_TRUE(Refus(4, place, DiagChoixSemaineCours)) << place;
  }
  // Place 4 adjoins the unavailable place 5 and must stay open in a kept week.
  EXPECT_TRUE(FValeurs.Possible(1, 4));
  // The unavailability only reaches the weeks the choice keeps.
  EXPECT_TRUE(Refus(1, 5, DiagIndisponibiliteCours));
  EXPECT_FALSE(FValeurs.DiagnosticsALaPlace(5, DomaineDe({2})).Contient(DiagIndisponibiliteCours));
}

// With its diagnostic switched off, a soft unavailability becomes a penalty of 10 instead of a
// refusal.
TEST_F(ContraintesNiveauCours, UneIndisponibiliteSoupleCoupeeNeCouteQueMoinsDix) {
  Dispo(GD_IndisponibiliteSouple, 10);
  Evaluer({DiagIndisponibiliteSoupleCours});
  EXPECT_TRUE(FValeurs.Possible(1, 10));
  EXPECT_EQ(FValeurs.GetValeur(1, 10), -10);
  // Switched on, it also refuses.
  Evaluer();
  EXPECT_TRUE(Refus(1, 10, DiagIndisponibiliteSoupleCours));
}

// Same data as the previous test, but in single-place mode the penalty is not applied either: the
// value stays 0 rather than -10.
TEST_F(ContraintesNiveauCours, SurPlaceUniqueUneIndisponibiliteSoupleCoupeeNeFaitRien) {
  Dispo(GD_IndisponibiliteSouple, 10);
  Evaluer({DiagIndisponibiliteSoupleCours}, meEvaluerCoursPlaceUnique);
  EXPECT_TRUE(FValeurs.Possible(1, 10));
  EXPECT_EQ(FValeurs.GetValeur(1, 10), 0);
}

TEST_F(ContraintesNiveauCours,
       UnVoeuPrendLePoidsDuCalculateurEtLaRegulariteLaMoitieDuRegroupement) {
  Dispo(GD_Voeu, 3);
  // A second session, already placed at 20, with the same IdentifiantCours of 7 as the course
  // under test. That shared value links the two, and place 20 earns 41 / 2 = 20 while its
  // neighbour 21 earns nothing.
  const uint32_t seance = FEssai.Cours();
  Modifier(
      [](TypeCours& ALigne) {
        ALigne.Duree = 1;
        ALigne.IdentifiantCours = 7;
        ALigne.Etat = Pose;
        ALigne.Place = 20;
      },
      seance);
  Evaluer();
  EXPECT_EQ(FValeurs.GetValeur(1, 3), 30);
  EXPECT_EQ(FValeurs.GetValeur(1, 20), 20);
  EXPECT_EQ(FValeurs.GetValeur(1, 21), 0);
}

TEST_F(ContraintesNiveauCours, UnePeriodeClotureeRefuseToutesLesPlacesDeSesSemaines) {
  auto& calendriers = FEssai.Table<TXiCalendrier>();
  TypeCalendrier calendrier = calendriers.NouvelArticle();
  calendrier.Rang = 1;
  const uint32_t numero = calendriers.Creer(calendrier);
  // Only week 3 is closed, so its first and last places, 0 and 39, are refused while week 2 stays
  // open.
  FEssai.Base->Requetes<TRequetesDomaines>()->SetSemainesPeriodesCloturees(1, DomaineDe({3}));
  Modifier([numero](TypeCours& ALigne) { ALigne.NumeroCalendrier = numero; });
  Evaluer();
  EXPECT_TRUE(Refus(3, 0, DiagPeriodeCloturee));
  EXPECT_TRUE(Refus(3, 39, DiagPeriodeCloturee));
  EXPECT_TRUE(FValeurs.Possible(2, 0));
}

// A father of both fortnights whose child takes the A weeks: on B weeks alone the
// child has nowhere to go, so the father may not start anywhere.
TEST_F(ContraintesNiveauCours, UnPereDontUnFilsNeTrouveAucuneSemaineDeSaQuinzaineEstRefuse) {
  Modifier([](TypeCours& ALigne) {
    ALigne.Parente = CoursPere;
    ALigne.NumeroCoursPere = 0;
    ALigne.Periode = SemaineAB;
    ALigne.DomaineCours = DomaineDe({1, 2, 3, 4});
  });
  const uint32_t fils = FEssai.Cours();
  Modifier(
      [this](TypeCours& ALigne) {
        ALigne.Parente = CoursFils;
        ALigne.NumeroCoursPere = FCours;
        ALigne.Periode = SemaineA;
        ALigne.Duree = 1;
      },
      fils);
  struct TypeCas {
    TypeDomaine Semaines;
    bool Refuse;
  };
  // Weeks 2 and 4 hold no A week for the child, so the father is refused; weeks 1 and 2 give it
  // week 1, which is enough to reopen week 2 as well. Both rounds write to the same FValeurs, so
  // refusals of the first must not survive into the second.
  for (const TypeCas& cas : {TypeCas{DomaineDe({2, 4}), true}, TypeCas{DomaineDe({1, 2}), false}}) {
    FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, FCours, cas.Semaines,
                                          meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                          FValeurs, cModeManuel);
    EXPECT_EQ(Refus(2, 0, DiagChoixSemaineCours), cas.Refuse) << cas.Semaines.ToString();
    EXPECT_EQ(Refus(2, 39, DiagChoixSemaineCours), cas.Refuse) << cas.Semaines.ToString();
  }
}

TEST_F(ContraintesNiveauCours, UnPontDuVendrediAuLundiRefuseLaFinDeSemaineEtToutLeLundi) {
  TypeGrilleParDefaut grille;
  // Eight sequences of one place over five open days give 40 places a week: Monday is 0 to 7 and
  // Friday 32 to 39. Saturday and Sunday have no places, so the bridge crosses them without a
  // trace in the results.
  grille.SequencesParJour = 8;
  grille.PlacesParSequence = 1;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  ParametresDeBase<TParametresGrille>(*FEssai.Base).InitialiserDepuis(grille);
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(std::make_unique<TContrainteJoursFeries>(FEssai.Base.get()));
  FJeu->AjouterContraintes(ncContrainteDeCours, std::move(contraintes));
  auto& places = *FEssai.Base->Requetes<TRequetesPlaces>();
  auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.Base);
  annee.SetPremiereDate(places.DateDePlaceSemaine(0, 1));
  annee.SetDerniereDate(places.DateDePlaceSemaine(39, 40));
  // The end date is taken from Monday's first place, yet it counts as a whole day: all of 0 to 7
  // is refused in week 6, not just place 0.
  FEssai.Table<TXiJourFerie>().Creer(
      TypeJourFerie{0, places.DateDePlaceSemaine(32, 5), places.DateDePlaceSemaine(0, 6), "Pont"});
  FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, FCours, DomaineDe({4, 5, 6, 7}),
                                        meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                        FValeurs, cModeManuel);
  // Lists the refused places of a week in ascending order, so a whole week is compared at once and
  // a stray refusal outside the holiday fails the test too.
  auto refusees = [&](int32_t ASemaine) {
    std::vector<uint32_t> liste;
    for (uint32_t place = 0; place < 40; ++place)
      if (!FValeurs.Possible(ASemaine, place)) liste.push_back(place);
    return liste;
  };
  EXPECT_TRUE(refusees(4).empty());
  EXPECT_EQ(refusees(5), (std::vector<uint32_t>{32, 33, 34, 35, 36, 37, 38, 39}));
  EXPECT_EQ(refusees(6), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(refusees(7).empty());
  EXPECT_TRUE(FValeurs.DiagnosticsALaPlace(32, DomaineDe({5})).Contient(DiagJourFerie));
}

}  // namespace
}  // namespace calvane
