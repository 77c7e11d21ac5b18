// The motives for which pupils left: a deleted one is cleared from the pupils and their
// national-import copies that named it, all in one transaction.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_MotifDeSortie.h"

namespace calvane {
namespace {

// The pupils' service as far as the exit motives use it.
class TServiceEleveMotifEssai : public TServiceInvocable, public TServiceEleveNonApplicable {
  // The pupils' service is built on the invocable base, so it can sit in the school's service
  // list, and on the non-applicable base, so that only the one operation used here has to be
  // written.
  CALVANE_CLASSE(TServiceEleveMotifEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceEleve)

 public:
  // The table is taken by reference, so what the service changes is what the test reads back from
  // the school's own table. The school must therefore outlive the service.
  TServiceEleveMotifEssai(TListeProxiesServicesInvocables& AListe, TXiEleve& AEleves)
      : TServiceInvocable(AListe), FEleves(AEleves) {}
  TRef<IResultat> ModifierMotifDeSortieTableau(const std::vector<uint32_t>& ATableauEleves,
                                               uint32_t ANumeroMotifDeSortie,
                                               TypeOptionOperationTableau AOption) override {
    // The lambda runs on one pupil number at a time. It copies the row, changes the one field and
    // writes the whole row back, so every other field of the pupil keeps its value.
    return ModifierTableauService(ATableauEleves, AOption, FEleves, [&](uint32_t AEleve) {
      TypeEleve eleve = FEleves.Donnees(AEleve);
      eleve.NumeroMotifDeSortie = ANumeroMotifDeSortie;
      FEleves.Modifier(AEleve, eleve);
    });
  }

 protected:
  // The tests drop the reference that CreerService returns, so this registration under
  // IServiceEleve is what lets the motives' service find the pupils' service in the list.
  void DeclarerProxies() override { RecenserInterface<IServiceEleve>(false, 10); }

 private:
  TXiEleve& FEleves;
};

TEST(ServiceMotifDeSortie, ADeletedMotiveIsClearedFromItsPupils) {
  essai::TEcoleVieScolaireEssai ecole;
  auto service = TServiceInvocable::CreerService<TServiceMotifDeSortie>(
      ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  auto& eleves = ecole.FEssai.Table<TXiEleve>();
  // It has to be in the list before the deletion below, which clears the pupils through it.
  TServiceInvocable::CreerService<TServiceEleveMotifEssai>(ecole.FListe, eleves);
  uint32_t demenagement = 0;
  service->Creer("Déménagement", demenagement);
  uint32_t autre = 0;
  service->Creer("Réorientation", autre);
  service->ModifierCodeSconet(demenagement, "DEM");
  EXPECT_EQ(ecole.FEssai.Table<TXiMotifDeSortie>().Donnees(demenagement).CodeSconet, "DEM");
  std::vector<uint32_t> partis;
  // The two pupils get the motive straight in the table, without passing through a service. Their
  // numbers are kept in partis, as the motive can no longer be used to find them once it is
  // cleared.
  for (const char* nom : {"Léa", "Noé"}) {
    const uint32_t numero = ecole.Eleve(nom);
    TypeEleve eleve = eleves.Donnees(numero);
    eleve.NumeroMotifDeSortie = demenagement;
    eleves.Modifier(numero, eleve);
    partis.push_back(numero);
  }
  // A third pupil left for another motive. Without this row the test would also pass if the
  // deletion cleared the motive of every pupil.
  const uint32_t reoriente = ecole.Eleve("Inès");
  TypeEleve ligne = eleves.Donnees(reoriente);
  ligne.NumeroMotifDeSortie = autre;
  eleves.Modifier(reoriente, ligne);

  service->Supprimer(demenagement);
  EXPECT_FALSE(ecole.FEssai.Table<TXiMotifDeSortie>().ArticleExiste(demenagement));
  for (const uint32_t eleve : partis) EXPECT_EQ(eleves.Donnees(eleve).NumeroMotifDeSortie, 0u);
  EXPECT_EQ(eleves.Donnees(reoriente).NumeroMotifDeSortie, autre);
  // The motive is gone by now, so a second deletion of the same number is an error and not a
  // silent success.
  EXPECT_THROW(service->Supprimer(demenagement), EExceptionArticleInexistant);
}

// The national-import copies of pupils that name the motive lose it through their own service,
// the others keep theirs.
TEST(ServiceMotifDeSortie, ADeletedMotiveIsClearedFromTheNationalImportCopies) {
  essai::TEcoleVieScolaireEssai ecole;
  auto service = TServiceInvocable::CreerService<TServiceMotifDeSortie>(
      ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  TServiceInvocable::CreerService<TServiceEleveMotifEssai>(ecole.FListe,
                                                           ecole.FEssai.Table<TXiEleve>());
  auto miroirs = TServiceInvocable::CreerService<TServiceEleveGEPDirect>(
      ecole.FListe, *ecole.FImage.Ruz, ecole.Base());
  uint32_t demenagement = 0, autre = 0;
  service->Creer("Déménagement", demenagement);
  service->Creer("Réorientation", autre);
  // Makes one copy through its service and gives back its number. The row starts from
  // NouvelArticle, so the fields not set here keep the defaults of the table.
  const auto miroir = [&](const char* ANom, uint32_t AMotif) {
    TypeEleveGEP ligne = ecole.FEssai.Table<TXiEleveGEP>().NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroMotifDeSortie = AMotif;
    uint32_t numero = 0;
    miroirs->CreerSurModele(ligne, numero);
    return numero;
  };
  const uint32_t parti = miroir("LEA", demenagement);
  const uint32_t reoriente = miroir("INES", autre);

  service->Supprimer(demenagement);
  auto& copies = ecole.FEssai.Table<TXiEleveGEP>();
  EXPECT_FALSE(ecole.FEssai.Table<TXiMotifDeSortie>().ArticleExiste(demenagement));
  EXPECT_EQ(copies.Donnees(parti).NumeroMotifDeSortie, 0u);
  // The name is checked as well, to show that the copy stays and loses only its motive.
  EXPECT_EQ(copies.Donnees(parti).Nom, "LEA");
  EXPECT_EQ(copies.Donnees(reoriente).NumeroMotifDeSortie, autre);
}

TEST(InterfaceMotifDeSortie, SlotsAreInTheirOrder) {
  // The names are compared in sequence with the interface's table, so an operation added, moved or
  // renamed there must be changed here at the same place.
  essai::VerifierEmplacements(
      IServiceMotifDeSortie::Table(), "{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}",
      {"CreerSurModele", "Creer", "ModifierLibelleLong", "ModifierLibelleCourt",
       "ModifierCodeSconet", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
