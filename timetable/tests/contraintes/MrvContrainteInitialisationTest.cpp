#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteInitialisation.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/contraintes/DemiPensionEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::DomaineDe;

TypeParametresDemiPension DemiPension() {
  return essai::DemiPensionDeMidi();
}

TEST(GeometrieDemiJournees, LesBornesDesServicesActifs) {
  TypeParametresDemiPension params = DemiPension();
  params.Services[2] = {8, 16, 10, false};
  EXPECT_EQ(BornesServicesDemiPension(params), std::make_pair(12U, 14U));
  params.Services[1].Actif = false;
  EXPECT_EQ(BornesServicesDemiPension(params), std::make_pair(12U, 13U));
  params.Services[0].Actif = false;
  EXPECT_EQ(BornesServicesDemiPension(params), std::make_pair(13U, 12U));
}

TEST(GeometrieDemiJournees, UnServiceQueLeCoursNeRencontrePasBorneLeDejeuner) {
  const TypeParametresDemiPension params = DemiPension();
  EXPECT_EQ(LimitesDemiJourneesServices(params, 0b01, 8, 2), (TypeLimitesDemiJournees{12, 13}));
  // Met by the course at 12: the service leaves the window as it was.
  EXPECT_EQ(LimitesDemiJourneesServices(params, 0b01, 11, 2), (TypeLimitesDemiJournees{14, 12}));
  // No length: every service counts.
  EXPECT_EQ(LimitesDemiJourneesServices(params, 0b11, 12, 0), (TypeLimitesDemiJournees{12, 14}));
}

struct CasEmpietement {
  const char* Nom;
  uint32_t Place;
  std::vector<bool> Masque;
  bool Contigu;
  TypeLimitesDemiJournees Limites;
  TypeDJEmpietees Attendu;
};

class EmpietementDemiJournees : public ::testing::TestWithParam<CasEmpietement> {};

TEST_P(EmpietementDemiJournees, CompteLesPlacesDeChaquePartie) {
  const CasEmpietement& cas = GetParam();
  const auto dernier = static_cast<uint32_t>(cas.Masque.size() - 1);
  EXPECT_EQ(CalculerDJEmpietees(DemiPension(), cas.Place, 0, dernier, cas.Contigu, cas.Limites,
                                cas.Masque),
            cas.Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EmpietementDemiJournees,
    ::testing::Values(
        // Before lunch refines them, the window counts for both halves.
        CasEmpietement{
            "DansLaFenetre", 12, {true, true}, true, {14, 12}, {2, 2, 0, 0, 0, 2, 2, 2, 2}},
        // A parent whose children leave a hole at its third place.
        CasEmpietement{"PereAvecTrou",
                       0,
                       {true, true, false, true},
                       false,
                       {14, 12},
                       {4, 3, 0, 0, 0, 0, 0, 4, 3}},
        // A course inside the lunch part [12, 13).
        CasEmpietement{"DansLeDejeuner", 12, {true}, true, {12, 13}, {0, 0, 0, 1, 0, 0, 0, 1, 1}},
        // Across lunch: a morning place, the window, an afternoon place.
        CasEmpietement{
            "ATravers", 11, {true, true, true, true}, true, {12, 13}, {1, 1, 2, 0, 2, 2, 2, 4, 4}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// One course in a base whose lunch is [12, 14) on a day of 16 places.
class InitialisationDemiPension : public ::testing::Test {
 protected:
  InitialisationDemiPension() {
    auto& grille = ParametresDeBase<TParametresGrille>(*FEssai.Base);
    grille.SetActivationDemiPension(true);
    grille.SetDebutDemiPension(12);
    grille.SetFinDemiPension(14);
    for (int32_t service = 0; service < 2; ++service) {
      grille.SetDebutServiceDemiPension(service, 12 + service);
      grille.SetFinServiceDemiPension(service, 13 + service);
      grille.SetEffectifServiceDemiPension(service, 10);
      grille.SetServiceDemiPensionActif(service, true);
    }
    for (int32_t jour = 0; jour < 7; ++jour) grille.SetJoursConcernesDemiPension(jour, jour == 0);
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
    contexte->InfoBase = essai::GrilleHuitPlaces(5, 16);
    FJeu = std::make_unique<TJeuDeContraintesCours>(*FEssai.Base, nullptr, std::move(contexte),
                                                    TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteInitialisationInfosDJ>(FEssai.Base.get()));
    contraintes.push_back(std::make_unique<TContrainteInitialisationInfosDP>(FEssai.Base.get()));
    FJeu->AjouterContraintes(ncContrainteDInitialisation, std::move(contraintes));
    FCours = FEssai.Cours();
  }
  const TContexteContraintesCours& Evaluer() {
    FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, FCours, DomaineDe({1, 2}),
                                          meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                          FValeurs, cModeManuel);
    return FJeu->ContexteCours();
  }

  essai::TBaseCalculEssai FEssai;
  std::unique_ptr<TJeuDeContraintesCours> FJeu;
  TValeursPlaces FValeurs{essai::GrilleHuitPlaces(5, 16)};
  uint32_t FCours = 0;
};

TEST_F(InitialisationDemiPension, AvantLeDejeunerLaFenetreCompteDesDeuxCotes) {
  const TContexteContraintesCours& contexte = Evaluer();
  EXPECT_EQ(contexte.InfosDJ[0][1].DJAvant, (TypeLimitesDemiJournees{14, 12}));
  EXPECT_EQ(contexte.InfosDJ[4][2].DJAvant, (TypeLimitesDemiJournees{14, 12}));
  // Weeks outside the run are left empty.
  EXPECT_EQ(contexte.InfosDJ[0][3].DJAvant, (TypeLimitesDemiJournees{}));
}

TEST_F(InitialisationDemiPension, SansRemplissageToutServiceActifEstNonPlein) {
  const TContexteContraintesCours& contexte = Evaluer();
  EXPECT_EQ(contexte.InfosDP[0][1].ServicesNonPleins, 0b11);
  // Equal fills: both services are preferred.
  EXPECT_EQ(contexte.InfosDP[0][1].ServicesPrioritaires, 0b11);
  // A day without half-board is left alone.
  EXPECT_EQ(contexte.InfosDP[1][1].ServicesNonPleins, 0);
}

TEST_F(InitialisationDemiPension, SansServiceActifAucunNEstPrefere) {
  auto& grille = ParametresDeBase<TParametresGrille>(*FEssai.Base);
  grille.SetServiceDemiPensionActif(0, false);
  grille.SetServiceDemiPensionActif(1, false);
  const TContexteContraintesCours& contexte = Evaluer();
  EXPECT_EQ(contexte.InfosDP[0][1].ServicesNonPleins, 0);
  EXPECT_EQ(contexte.InfosDP[0][1].ServicesPrioritaires, 0);
}

TEST_F(InitialisationDemiPension, SansDemiPensionLaContrainteNeSAppliquePas) {
  ParametresDeBase<TParametresGrille>(*FEssai.Base).SetActivationDemiPension(false);
  const TContexteContraintesCours& contexte = Evaluer();
  EXPECT_EQ(contexte.InfosDP[0][1].ServicesNonPleins, 0);
  EXPECT_EQ(contexte.InfosDJ[0][1].DJAvant, (TypeLimitesDemiJournees{14, 12}));
}

}  // namespace
}  // namespace calvane
