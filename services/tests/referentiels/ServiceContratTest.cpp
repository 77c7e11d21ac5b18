// The schooling contracts' service over the groups' base built in code: a deleted contract
// leaves its groups and national groups on the default contract, a national division naming it
// keeps everything as it was, and the default contract never goes.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "services/referentiels/ImplServiceMrv_Contrat.h"
#include "services/tests/structure/GroupesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

class ServiceContratTest : public essai::TGroupesEssai {
 protected:
  ServiceContratTest() {
    TServiceInvocable::CreerService<TServiceContrat>(FListe, *FImage.Ruz, *FEssai.FBase);
    FContrats = FListe.GetProxyParInterface<IServiceContrat>();
    auto& contrats = Contrats();
    if (contrats.ContratVide() == 0) contrats.SetContratVide(contrats.Creer(TypeContrat{}));
    FContrats->Creer("ULIS", FContrat);
    FContrats->ModifierLabelCourt(FContrat, "Ulis");
    FGroupe = Groupe("Ulis 1");
    FService->ModifierContrat(FGroupe, FContrat);
    uint32_t national = 0;
    FGroupesGEP->Creer(FEssai.Table<TXiEtablissementBase>().EtablissementPrincipal(), "ULIS-A",
                       national);
    FGroupesGEP->ModifierContrat(national, FContrat);
    FGroupeGEP = national;
  }
  TXiContrat& Contrats() { return FEssai.Table<TXiContrat>(); }
  uint32_t ContratDuGroupe() { return Table().Donnees(FGroupe).NumeroContrat; }
  uint32_t ContratDuGroupeGEP() {
    return FEssai.Table<TXiGroupeGEP>().Donnees(FGroupeGEP).NumeroContrat;
  }

  TRef<IServiceContrat> FContrats;
  uint32_t FContrat = 0;
  uint32_t FGroupe = 0;
  uint32_t FGroupeGEP = 0;
};

TEST_F(ServiceContratTest, ADeletedContractLeavesItsGroupsOnTheDefaultOne) {
  EXPECT_EQ(Contrats().Donnees(FContrat).LabelCourt, "Ulis");
  ASSERT_EQ(ContratDuGroupe(), FContrat);
  ASSERT_EQ(ContratDuGroupeGEP(), FContrat);
  FContrats->Supprimer(FContrat);
  EXPECT_FALSE(Contrats().ArticleExiste(FContrat));
  EXPECT_EQ(ContratDuGroupe(), Contrats().ContratVide());
  EXPECT_EQ(ContratDuGroupeGEP(), Contrats().ContratVide());
}

TEST_F(ServiceContratTest, ANationalDivisionNamingItKeepsEverythingAsItWas) {
  auto& divisions = FEssai.Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Nom = "4ULIS";
  division.NumeroContrat = FContrat;
  const uint32_t numero = divisions.Creer(division);
  EXPECT_THROW(FContrats->Supprimer(FContrat), EOperationNonApplicable);
  EXPECT_TRUE(Contrats().ArticleExiste(FContrat));
  EXPECT_EQ(ContratDuGroupe(), FContrat);
  EXPECT_EQ(ContratDuGroupeGEP(), FContrat);
  EXPECT_EQ(divisions.Donnees(numero).NumeroContrat, FContrat);
}

TEST_F(ServiceContratTest, TheDefaultContractNeverGoes) {
  const uint32_t defaut = Contrats().ContratVide();
  EXPECT_THROW(FContrats->Supprimer(defaut), std::exception);
  EXPECT_TRUE(Contrats().ArticleExiste(defaut));
}

}  // namespace
}  // namespace calvane
