/*
 * Exercises the counters a grid of places borrows to decide which places stay possible, and the
 * reserve that lends them. The usual path is to borrow a counter from the grid, fill it, decrement
 * it, read the outcome on the grid and hand the counter back. Counter calls and Possible take the
 * week before the place, while DiagnosticsALaPlace takes the place first. The reserve, the trace
 * singleton and the pile of TCumulParPlace are shared by the whole process, so the tests clear
 * what they use before relying on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/CumulParPlace.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ReserveVI.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using essai::GrilleHuitPlaces;

// A reserve of its own for each test.
class Compteurs : public ::testing::Test {
 protected:
  // Liberer drops whatever reserve an earlier test left before Creer makes a new one; without
  // that, the exact Count values expected below would depend on the order of the tests.
  Compteurs() : FInfo(GrilleHuitPlaces()), FContexte(FInfo), FValeurs(FInfo) {
    TReserveVI::Liberer();
    TReserveVI::Creer();
    FContexte.CoursAEvaluer.Duree = 1;
    FValeurs.Initialiser(&FContexte, nullptr, nullptr, TypeDomaine::Plein(), false);
  }
  // This body runs while FValeurs is still alive, as members are destroyed after it. Tests
  // therefore hand their counters back themselves before they end.
  ~Compteurs() override { TReserveVI::Liberer(); }

  // Must stay declared first: members are built in declaration order and the two below are
  // constructed from it.
  TypeInfoGrilleCalcul FInfo;
  TContexteContraintes FContexte;
  TValeursPlaces FValeurs;
};

// Starting at 2 with a threshold of 1, the first decrement leaves 1, which is not below the
// threshold; the second leaves 0 and refuses week 3 at place 5. The return value tells of a new
// refusal, hence false, then true, then false.
TEST_F(Compteurs, SousLeSeuilLaPlaceEstRefuseeAuDeuxiemeDecrementSeulement) {
  TValeursIntermediaires* vi = FValeurs.InstancierValeursIntermediaires();
  vi->InitialiserValeurs(2, TypeDomaine::Plein());
  EXPECT_EQ(vi->GetSeuil(3, 5), 1);
  EXPECT_FALSE(vi->DecrementerValPlace(3, 5, 1, DiagPicOccupation, DiagnoPourRessource, false));
  EXPECT_TRUE(FValeurs.Possible(3, 5));
  EXPECT_TRUE(vi->DecrementerValPlace(3, 5, 1, DiagPicOccupation, DiagnoPourRessource, false));
  EXPECT_FALSE(FValeurs.Possible(3, 5));
  EXPECT_TRUE(FValeurs.DiagnosticsALaPlace(5, DomaineDe({3})).Contient(DiagPicOccupation));
  // Already refused by this operation: not a new violation.
  EXPECT_FALSE(vi->DecrementerValPlace(3, 5, 1, DiagPicOccupation, DiagnoPourRessource, false));
  FValeurs.LibererValeursIntermediaires(vi);
}

// Each bit is a separate reason for the place to stay possible. From 0b101, removing 0b001 leaves
// 0b100 and the place holds; removing 0b100 leaves nothing and it is refused. Place 9 received the
// same bits but lost none, so it stays possible.
TEST_F(Compteurs, EffacerLeDernierBitRefuseLaPlace) {
  TValeursIntermediaires* vi = FValeurs.InstancierValeursIntermediaires();
  vi->InitialiserValeurs(0, TypeDomaine::Plein());
  vi->IncrementerBits(2, 8, 9, 0b101);
  EXPECT_FALSE(vi->DecrementerBits(2, 8, 8, 1, nullptr, 0b001, nullptr, DiagDemiPensionPasDeService,
                                   DiagnoPourRessource, true));
  EXPECT_TRUE(FValeurs.Possible(2, 8));
  EXPECT_TRUE(vi->DecrementerBits(2, 8, 8, 1, nullptr, 0b100, nullptr, DiagDemiPensionPasDeService,
                                  DiagnoPourRessource, true));
  EXPECT_FALSE(FValeurs.Possible(2, 8));
  EXPECT_TRUE(FValeurs.Possible(2, 9));
  FValeurs.LibererValeursIntermediaires(vi);
}

// The excess is counted from 1 downwards: a value of -3 gives 1 - (-3) = 4. Division by four
// rounds up, as (n - 1) / 4 + 1, so 4 becomes 1 and an excess never shrinks to zero.
TEST_F(Compteurs, LeDepassementSeCompteSousUnEtSeDiviseParQuatre) {
  TValeursIntermediaires* vi = FValeurs.InstancierValeursIntermediaires();
  vi->SetValeur(1, 0, -3);
  EXPECT_EQ(vi->ValeurDepassement(1, 0), 4);
  vi->DiviserLesDepassements = true;
  EXPECT_EQ(vi->ValeurDepassement(1, 0), 1);
  vi->SetValeur(1, 0, kValeurMarquee);
  EXPECT_EQ(vi->ValeurDepassement(1, 0), (kValeurInfinie - 1) / 4 + 1);
  // The same object can be lent again, so the flag is put back before the counter returns to the
  // reserve.
  vi->DiviserLesDepassements = false;
  FValeurs.LibererValeursIntermediaires(vi);
}

TEST_F(Compteurs, LaLimiteeSansInterdictionNeRefuseJamais) {
  TValeursIntermediaires* vi = FValeurs.InstancierValeursIntermediaires();
  vi->InitialiserValeurs(1, TypeDomaine::Plein());
  // The last argument decides whether crossing the threshold forbids the place. Both calls return
  // true, so the result alone does not say that the place was refused.
  EXPECT_TRUE(vi->DecrementerValSurPlaceLimitee(4, 2, 1, nullptr, 1, DiagOccupe,
                                                DiagnoPourRessource, {}, false));
  EXPECT_TRUE(FValeurs.Possible(4, 2));
  // The first call used up the value, so it is set to 1 again for the second call to cross the
  // threshold in the same way.
  vi->InitialiserValeurs(1, TypeDomaine::Plein());
  EXPECT_TRUE(vi->DecrementerValSurPlaceLimitee(4, 2, 1, nullptr, 1, DiagOccupe,
                                                DiagnoPourRessource, {}, true));
  EXPECT_FALSE(FValeurs.Possible(4, 2));
  EXPECT_TRUE(FValeurs.DiagnosticsALaPlace(2, DomaineDe({4})).Contient(DiagPicOccupation));
  FValeurs.LibererValeursIntermediaires(vi);
}

TEST_F(Compteurs, UneFoisChaudeLaReserveNeCreePlusRien) {
  TValeursIntermediaires* premier = FValeurs.InstancierValeursIntermediaires();
  TValeursIntermediaires* second = FValeurs.InstancierValeursIntermediaires();
  EXPECT_NE(premier, second);
  FValeurs.LibererValeursIntermediaires(premier);
  FValeurs.LibererValeursIntermediaires(second);
  // Two counters were on loan at the same time, so two had to be created. The loop never borrows
  // more than two at once, and the count must therefore not move.
  ASSERT_EQ(TReserveVI::Instance().Count(), 2u);
  for (int passe = 0; passe < 5; ++passe) {
    TValeursIntermediaires* a = FValeurs.InstancierValeursIntermediaires();
    TValeursIntermediaires* b = FValeurs.InstancierValeursIntermediaires();
    FValeurs.LibererValeursIntermediaires(a);
    FValeurs.LibererValeursIntermediaires(b);
  }
  EXPECT_EQ(TReserveVI::Instance().Count(), 2u);
}

// The free 50-place counter (5 days of 10) must not be lent to the 40-place grid. A second one is
// created instead, which is why the count is 2 and not 1.
TEST_F(Compteurs, UneGrilleNeRecoitQueDesCompteursDeSaTaille) {
  TValeursPlaces grande(GrilleHuitPlaces(5, 10));
  TValeursIntermediaires* vi50 = grande.InstancierValeursIntermediaires();
  grande.LibererValeursIntermediaires(vi50);
  TValeursIntermediaires* vi40 = FValeurs.InstancierValeursIntermediaires();
  EXPECT_EQ(vi40->NombrePlaces(), 40u);
  EXPECT_EQ(TReserveVI::Instance().Count(), 2u);
  FValeurs.LibererValeursIntermediaires(vi40);
}

// Once freed with counters still borrowed, the grid leaves them free for others.
TEST_F(Compteurs, UneGrilleLibereeRendSesCompteursPretes) {
  TValeursIntermediaires* pret = nullptr;
  {
    TValeursPlaces passagere(FInfo);
    pret = passagere.InstancierValeursIntermediaires();
    EXPECT_EQ(pret->ValeursPlaces(), &passagere);
  }
  // The counter outlives the grid that borrowed it, so reading it here is valid; its link to the
  // destroyed grid must have been cleared.
  EXPECT_EQ(pret->ValeursPlaces(), nullptr);
  TValeursIntermediaires* repris = FValeurs.InstancierValeursIntermediaires();
  EXPECT_EQ(repris, pret);
  FValeurs.LibererValeursIntermediaires(repris);
}

TEST(ReserveVI, EcritSonNombreALaDestructionAvecLeProfilage) {
  // The process's reserve may still hold the counters of earlier tests.
  TReserveVI::Liberer();
  TTracesCalculateur::Creer();
  std::vector<std::string> lignes;
  // The view is copied into a string because the text it points to need not outlive the call. The
  // sink refers to lignes, so it must not be called once lignes is gone.
  TTracesCalculateur::Instance()->Sortie = [&lignes](std::string_view ALigne) {
    lignes.emplace_back(ALigne);
  };
  TTracesCalculateur::Instance()->TracesActives = Trace(tcProfilage);
  OptionsLibrairies().trace.actif = true;
  {
    // Declared first in the block so that it is destroyed last, after the grid, and while traces
    // are still active. Its destruction writes the count line, and the single counter borrowed
    // gives 1.
    const TReservesCalculateurProcessus reserves;
    const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
    TValeursPlaces grille(info);
    TValeursIntermediaires* vi = grille.InstancierValeursIntermediaires();
    grille.LibererValeursIntermediaires(vi);
  }
  OptionsLibrairies().trace.actif = false;
  TTracesCalculateur::Liberer();
  EXPECT_EQ(lignes, std::vector<std::string>{"TReserveVI.Count à la destruction = 1"});
  EXPECT_FALSE(TReserveVI::Existe());
}

TEST(CumulParPlace, LesInstancesReviennentDeLaPileAdapteesALaGrille) {
  TCumulParPlace::ViderPile();
  auto cumul = TCumulParPlace::Instancier(GrilleHuitPlaces());
  TTableauDomaine genants(8);
  genants.SetDomaine(2, DomaineDe({3}));
  // Adds 4 on week 3 over day 1, which starts at place 8. The array is indexed by place within the
  // day: its entry 2 holds week 3, so place 8 + 2 = 10 is skipped and place 9 gets the 4, with 55
  // noted beside it.
  cumul->IncrementerValeursSurJourSaufGenants(3, 1, &genants, 4, 55);
  EXPECT_EQ(cumul->GetValeur(3, 9), 4);
  EXPECT_EQ(cumul->GetValeur(3, 10), 0);
  EXPECT_EQ(cumul->GetGenants(9, 3).Numeros(), std::vector<uint32_t>{55});
  // Kept only to compare addresses; Liberer takes the object back and empties the pointer.
  TCumulParPlace* adresse = cumul.get();
  TCumulParPlace::Liberer(cumul);
  EXPECT_EQ(cumul, nullptr);
  // The same object comes back for a larger grid, so it must be both resized to 50 places and
  // cleared of the 4 left by its former use.
  auto reprise = TCumulParPlace::Instancier(GrilleHuitPlaces(5, 10));
  EXPECT_EQ(reprise.get(), adresse);
  EXPECT_EQ(reprise->NombrePlaces(), 50u);
  EXPECT_EQ(reprise->GetValeur(3, 9), 0);
  TCumulParPlace::Liberer(reprise);
  TCumulParPlace::ViderPile();
}

}  // namespace
}  // namespace calvane
