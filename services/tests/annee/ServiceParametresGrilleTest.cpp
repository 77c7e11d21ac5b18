// The grid parameters: the half-board services fitted into their window, and a new first day
// of the week keeping the year within 52 weeks.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"
#include "services/annee/ImplServiceMrv_ParametresGrille.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

class ServiceParametresGrille : public testing::Test {
 protected:
  ServiceParametresGrille() {
    FAnnee = TServiceInvocable::CreerService<TServiceParametresAnnee>(FListe, *FImage.Ruz,
                                                                      *FEssai.FBase);
    FService = TServiceInvocable::CreerService<TServiceParametresGrille>(FListe, *FImage.Ruz,
                                                                         *FEssai.FBase);
    FServices.Ajouter<IServiceParametresAnnee>(FAnnee);
  }
  ~ServiceParametresGrille() override { FListe.Vider(); }

  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FEssai.FBase); }
  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FEssai.FBase); }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceParametresAnnee> FAnnee;
  TRef<TServiceParametresGrille> FService;
};

struct TCasFenetre {
  const char* Nom;
  uint32_t DebutFenetre, FinFenetre;
  uint32_t Debut, Fin;
  uint32_t DebutAttendu, FinAttendue;
};

class FenetreDemiPension : public ServiceParametresGrille,
                           public testing::WithParamInterface<TCasFenetre> {};

TEST_P(FenetreDemiPension, FitsEveryServiceIntoTheWindow) {
  const TCasFenetre& cas = GetParam();
  for (uint32_t service = 0; service < 4; ++service)
    FService->ModifierDemiPensionServiceDebutFin(service, cas.Debut, cas.Fin);
  FService->ModifierDemiPensionDebutFinEtMAJServicesDPInactif(cas.DebutFenetre, cas.FinFenetre);
  for (int32_t service = 0; service < 4; ++service) {
    EXPECT_EQ(Grille().GetDebutServiceDemiPension(service), cas.DebutAttendu) << service;
    EXPECT_EQ(Grille().GetFinServiceDemiPension(service), cas.FinAttendue) << service;
  }
}

const TCasFenetre kCasFenetre[] = {
    {"DebutEgalFinRepartDuDebut", 4, 8, 6, 6, 4, 5},
    {"FenetreDUnePlace", 5, 5, 2, 9, 5, 5},
    {"AvantLaFenetre", 4, 8, 2, 3, 4, 5},
    {"DepasseLaFin", 4, 8, 6, 10, 6, 8},
    {"ApresLaFenetre", 4, 8, 9, 10, 7, 8},
    {"DejaDedans", 4, 8, 5, 7, 5, 7},
};
INSTANTIATE_TEST_SUITE_P(Cas, FenetreDemiPension, testing::ValuesIn(kCasFenetre),
                         [](const testing::TestParamInfo<TCasFenetre>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST_F(ServiceParametresGrille, ANewFirstWeekdayLeavesAYearWithinFiftyTwoWeeks) {
  const TDateTime derniere = Annee().GetDerniereDate();
  FService->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(4);
  EXPECT_EQ(Grille().GetPremierJourSemaine(), 4u);
  EXPECT_EQ(Annee().GetDerniereDate(), derniere);
}

TEST_F(ServiceParametresGrille, ANewFirstWeekdayCutsALongerYearToFiftyTwoWeeks) {
  Annee().SetDerniereDate(EncoderDate(2026, 8, 30));
  FService->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(4);
  // The Wednesday on or before Monday 1 September 2025, plus 363 days.
  EXPECT_EQ(Annee().GetDerniereDate(), EncoderDate(2025, 8, 27) + 363);
  EXPECT_EQ(Grille().GetPremierJourSemaine(), 4u);
}

}  // namespace
}  // namespace calvane
