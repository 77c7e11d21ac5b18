// The insurance companies' service over a base built in code: a deletion takes the company off
// its pupils first, a company naming it keeps it and every pupil as they were while the base
// lists no companies' service, and an array
// deletion stops at a missing row only under the stop-at-first-failure option.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/referentiels/ImplServiceMrv_CompagnieAssurance.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Checks the insurers' service along with the pupils who name an insurer. The fixture creates one
// company through the service and puts its number on two pupils, so each deletion has something to
// take it off. CompagniesDesEleves then shows both pupils at once, which lets a test tell a full
// change, a partial one and none apart. The pupils' service is in the same list, and the last test
// uses it to change an insurer from the pupil's side.
class ServiceCompagnieAssuranceTest : public ::testing::Test {
 protected:
  ServiceCompagnieAssuranceTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceCompagnieAssurance>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    FService = FListe.GetProxyParInterface<IServiceCompagnieAssurance>();
    // The company comes first because the pupils below need its number.
    FService->Creer("Mutuelle Ouest", FCompagnie);
    for (const char* nom : {"LEA", "TOM"}) {
      const uint32_t eleve = FEssai.NouvelEleve(nom);
      // Modifier is given a whole row, so the row is read, changed in one field and written back;
      // a fresh row would lose the pupil's other values.
      TypeEleve ligne = Eleves().Donnees(eleve);
      ligne.NumeroCompagnieAssurance = FCompagnie;
      Eleves().Modifier(eleve, ligne);
      FEleves.push_back(eleve);
    }
  }
  ~ServiceCompagnieAssuranceTest() override {
    // Detached first, emptied second, so the base is never left with a list that has lost its
    // services.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  TXiCompagnieAssurance& Compagnies() { return FEssai.Table<TXiCompagnieAssurance>(); }
  TXiEleve& Eleves() { return FEssai.Table<TXiEleve>(); }
  // The numbers follow the order of FEleves: index 0 is LEA, index 1 is TOM.
  std::vector<uint32_t> CompagniesDesEleves() {
    std::vector<uint32_t> compagnies;
    for (const uint32_t eleve : FEleves)
      compagnies.push_back(Eleves().Donnees(eleve).NumeroCompagnieAssurance);
    return compagnies;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceCompagnieAssurance> FService;
  uint32_t FCompagnie = 0;
  std::vector<uint32_t> FEleves;
};

TEST_F(ServiceCompagnieAssuranceTest, ADeletedCompanyLeavesItsPupilsWithNone) {
  FService->ModifierNom(FCompagnie, "Mutuelle Nord");
  EXPECT_EQ(Compagnies().Donnees(FCompagnie).Nom, "Mutuelle Nord");
  FService->Supprimer(FCompagnie);
  EXPECT_FALSE(Compagnies().ArticleExiste(FCompagnie));
  // 0 in a pupil's row means no insurer.
  EXPECT_EQ(CompagniesDesEleves(), (std::vector<uint32_t>{0, 0}));
}

// This base lists no companies' service: a company naming it keeps it, and every pupil too.
TEST_F(ServiceCompagnieAssuranceTest, ACompanyNamingItKeepsItAndItsPupilsWithoutTheirService) {
  auto& entreprises = FEssai.Table<TXiEntreprise>();
  TypeEntreprise entreprise = entreprises.NouvelArticle();
  entreprise.RaisonSociale = "Garage";
  entreprise.NumeroCompagnieAssurance = FCompagnie;
  entreprises.Creer(entreprise);
  EXPECT_ANY_THROW(FService->Supprimer(FCompagnie));
  EXPECT_TRUE(Compagnies().ArticleExiste(FCompagnie));
  // Both pupils are checked as well as the company, because a refusal must not leave one of them
  // already without an insurer.
  EXPECT_EQ(CompagniesDesEleves(), (std::vector<uint32_t>{FCompagnie, FCompagnie}));
}

TEST_F(ServiceCompagnieAssuranceTest, AnArrayStopsAtAMissingRowOnlyWhenAskedTo) {
  uint32_t autre = 0;
  FService->Creer("Assur Sud", autre);
  // The missing row comes first, so the live company is still to be handled when the call fails.
  EXPECT_THROW(FService->SupprimerTableau({999, autre}, OOT_AnnulerSiErreur), std::exception);
  EXPECT_TRUE(Compagnies().ArticleExiste(autre));
  const TRef<IResultat> resultat = FService->SupprimerTableau({999, autre}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  // The error is reported even though the other company was deleted; the same array gave an
  // exception under the other option.
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(Compagnies().ArticleExiste(autre));
}

TEST_F(ServiceCompagnieAssuranceTest, APupilsInsurerMustBeALiveCompanyOrNone) {
  const TRef<IServiceEleve> eleves = FListe.GetProxyParInterface<IServiceEleve>();
  ASSERT_TRUE(eleves);
  // FCompagnie + 100 names no company. The refusal must leave the pupil's old insurer in place
  // rather than clear it.
  EXPECT_THROW(eleves->ModifierCompagnieAssurance(FEleves[0], FCompagnie + 100), std::exception);
  EXPECT_EQ(CompagniesDesEleves(), (std::vector<uint32_t>{FCompagnie, FCompagnie}));
  eleves->ModifierCompagnieAssurance(FEleves[0], 0);
  // 0 is accepted where an unknown number was not, and only the first pupil changes.
  EXPECT_EQ(CompagniesDesEleves(), (std::vector<uint32_t>{0, FCompagnie}));
}

}  // namespace
}  // namespace calvane
