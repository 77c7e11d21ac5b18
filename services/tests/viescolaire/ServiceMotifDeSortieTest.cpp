// The motives for which pupils left: a deleted one is cleared from the pupils that named it,
// all in one transaction.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_MotifDeSortie.h"

namespace calvane {
namespace {

// The pupils' service as far as the exit motives use it.
class TServiceEleveMotifEssai : public TServiceInvocable, public TServiceEleveNonApplicable {
  CALVANE_CLASSE(TServiceEleveMotifEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceEleve)

 public:
  TServiceEleveMotifEssai(TListeProxiesServicesInvocables& AListe, TXiEleve& AEleves)
      : TServiceInvocable(AListe), FEleves(AEleves) {}
  TRef<IResultat> ModifierMotifDeSortieTableau(const std::vector<uint32_t>& ATableauEleves,
                                               uint32_t ANumeroMotifDeSortie,
                                               TypeOptionOperationTableau AOption) override {
    return ModifierTableauService(ATableauEleves, AOption, FEleves, [&](uint32_t AEleve) {
      TypeEleve eleve = FEleves.Donnees(AEleve);
      eleve.NumeroMotifDeSortie = ANumeroMotifDeSortie;
      FEleves.Modifier(AEleve, eleve);
    });
  }

 protected:
  void DeclarerProxies() override { RecenserInterface<IServiceEleve>(false, 10); }

 private:
  TXiEleve& FEleves;
};

TEST(ServiceMotifDeSortie, ADeletedMotiveIsClearedFromItsPupils) {
  essai::TEcoleVieScolaireEssai ecole;
  auto service = TServiceInvocable::CreerService<TServiceMotifDeSortie>(
      ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  auto& eleves = ecole.FEssai.Table<TXiEleve>();
  TServiceInvocable::CreerService<TServiceEleveMotifEssai>(ecole.FListe, eleves);
  uint32_t demenagement = 0;
  service->Creer("Déménagement", demenagement);
  uint32_t autre = 0;
  service->Creer("Réorientation", autre);
  service->ModifierCodeSconet(demenagement, "DEM");
  EXPECT_EQ(ecole.FEssai.Table<TXiMotifDeSortie>().Donnees(demenagement).CodeSconet, "DEM");
  std::vector<uint32_t> partis;
  for (const char* nom : {"Léa", "Noé"}) {
    const uint32_t numero = ecole.Eleve(nom);
    TypeEleve eleve = eleves.Donnees(numero);
    eleve.NumeroMotifDeSortie = demenagement;
    eleves.Modifier(numero, eleve);
    partis.push_back(numero);
  }
  const uint32_t reoriente = ecole.Eleve("Inès");
  TypeEleve ligne = eleves.Donnees(reoriente);
  ligne.NumeroMotifDeSortie = autre;
  eleves.Modifier(reoriente, ligne);

  service->Supprimer(demenagement);
  EXPECT_FALSE(ecole.FEssai.Table<TXiMotifDeSortie>().ArticleExiste(demenagement));
  for (const uint32_t eleve : partis) EXPECT_EQ(eleves.Donnees(eleve).NumeroMotifDeSortie, 0u);
  EXPECT_EQ(eleves.Donnees(reoriente).NumeroMotifDeSortie, autre);
  EXPECT_THROW(service->Supprimer(demenagement), EExceptionArticleInexistant);
}

TEST(InterfaceMotifDeSortie, SlotsAreInTheirOrder) {
  essai::VerifierEmplacements(
      IServiceMotifDeSortie::Table(), "{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}",
      {"CreerSurModele", "Creer", "ModifierLibelleLong", "ModifierLibelleCourt",
       "ModifierCodeSconet", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
