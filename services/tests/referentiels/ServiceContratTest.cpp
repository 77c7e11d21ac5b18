// The schooling contracts' service over the groups' base built in code: a deleted contract
// leaves its groups, national groups and national divisions on the default contract (without the
// divisions' service, a division naming it keeps everything as it was), and the default contract
// never goes.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "services/referentiels/ImplServiceMrv_Contrat.h"
#include "services/referentiels/ImplServiceMrv_DivisionGEP.h"
#include "services/tests/structure/GroupesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Checks what becomes of the rows that name a contract when it is deleted. The fixture makes sure
// that a default contract exists, then creates a second one and puts it on a group and on a
// national group. Deleting that second contract must move them to the default one, or change
// nothing if a step fails. National divisions are added by the tests that need them, and their
// service is listed only where the test wants the deletion to succeed or calls that service
// itself.
class ServiceContratTest : public essai::TGroupesEssai {
 protected:
  ServiceContratTest() {
    TServiceInvocable::CreerService<TServiceContrat>(FListe, *FImage.Ruz, *FEssai.FBase);
    FContrats = FListe.GetProxyParInterface<IServiceContrat>();
    auto& contrats = Contrats();
    // 0 means that the base has no default contract yet. One has to exist before any deletion,
    // since that is where the orphaned rows are sent.
    if (contrats.ContratVide() == 0) contrats.SetContratVide(contrats.Creer(TypeContrat{}));
    FContrats->Creer("ULIS", FContrat);
    FContrats->ModifierLabelCourt(FContrat, "Ulis");
    FGroupe = Groupe("Ulis 1");
    // FService is the inherited fixture's service and acts on groups; FContrats is the one under
    // test.
    FService->ModifierContrat(FGroupe, FContrat);
    uint32_t national = 0;
    FGroupesGEP->Creer(FEssai.Table<TXiEtablissementBase>().EtablissementPrincipal(), "ULIS-A",
                       national);
    FGroupesGEP->ModifierContrat(national, FContrat);
    FGroupeGEP = national;
  }
  TXiContrat& Contrats() { return FEssai.Table<TXiContrat>(); }
  // Reads the table on each call, so the same helper gives the contract before and after a
  // deletion.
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
  // Both groups must really be on the contract beforehand; if they were already on the default
  // one, the checks after the deletion would prove nothing.
  ASSERT_EQ(ContratDuGroupe(), FContrat);
  ASSERT_EQ(ContratDuGroupeGEP(), FContrat);
  FContrats->Supprimer(FContrat);
  EXPECT_FALSE(Contrats().ArticleExiste(FContrat));
  EXPECT_EQ(ContratDuGroupe(), Contrats().ContratVide());
  EXPECT_EQ(ContratDuGroupeGEP(), Contrats().ContratVide());
}

// This base lists no national divisions' service: the groups already moved come back.
TEST_F(ServiceContratTest, ANationalDivisionNamingItKeepsEverythingAsItWasWithoutTheirService) {
  auto& divisions = FEssai.Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Nom = "4ULIS";
  division.NumeroContrat = FContrat;
  // Written straight into the table, since the list has no service for these rows here.
  const uint32_t numero = divisions.Creer(division);
  EXPECT_ANY_THROW(FContrats->Supprimer(FContrat));
  EXPECT_TRUE(Contrats().ArticleExiste(FContrat));
  // The groups are checked as well as the division: a failed deletion must not leave them on the
  // default contract while the contract itself lives on.
  EXPECT_EQ(ContratDuGroupe(), FContrat);
  EXPECT_EQ(ContratDuGroupeGEP(), FContrat);
  EXPECT_EQ(divisions.Donnees(numero).NumeroContrat, FContrat);
}

TEST_F(ServiceContratTest, ADeletedContractLeavesItsNationalDivisionsOnTheDefaultOne) {
  // The service has to be in the list before the deletion; in the test above, the same kind of
  // division without it makes the deletion throw.
  EnregistrerServiceDivisionGEP();
  TServiceInvocable::CreerService<TServiceDivisionGEP>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& divisions = FEssai.Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Nom = "4ULIS";
  division.NumeroContrat = FContrat;
  const uint32_t numero = divisions.Creer(division);
  // The same variable is reused for a second row, one already on the default contract, which the
  // deletion must leave there.
  division.Nom = "3A";
  division.NumeroContrat = Contrats().ContratVide();
  const uint32_t autre = divisions.Creer(division);
  FContrats->Supprimer(FContrat);
  EXPECT_FALSE(Contrats().ArticleExiste(FContrat));
  EXPECT_EQ(divisions.Donnees(numero).NumeroContrat, Contrats().ContratVide());
  EXPECT_EQ(divisions.Donnees(autre).NumeroContrat, Contrats().ContratVide());
  EXPECT_EQ(ContratDuGroupe(), Contrats().ContratVide());
}

// The setters check what they name.
TEST_F(ServiceContratTest, ANationalDivisionsSettersCheckTheirRows) {
  EnregistrerServiceDivisionGEP();
  const TRef<TServiceDivisionGEP> service =
      TServiceInvocable::CreerService<TServiceDivisionGEP>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& divisions = FEssai.Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Nom = "4A";
  uint32_t numero = 0;
  service->CreerSurModele(division, numero);
  // Read back after creation, so the comparison is with what was really stored and not with the
  // model passed in.
  const TypeDivisionGEP avant = divisions.Donnees(numero);
  // The establishment may be neither 0 nor an unknown number.
  EXPECT_ANY_THROW(service->ModifierEtablissementBase(numero, 0));
  EXPECT_ANY_THROW(service->ModifierEtablissementBase(numero, 999));
  EXPECT_ANY_THROW(service->ModifierContrat(numero, 999));
  EXPECT_ANY_THROW(service->ModifierProfesseurGEP(numero, 999));
  // A refused setter must leave the stored values as they were; the establishment and the contract
  // are compared with the earlier reading.
  EXPECT_EQ(divisions.Donnees(numero).NumeroEtablissementBase, avant.NumeroEtablissementBase);
  EXPECT_EQ(divisions.Donnees(numero).NumeroContrat, avant.NumeroContrat);
  // The same setter that refused 999 takes the number of a live contract, so the refusal above
  // came from the number.
  service->ModifierContrat(numero, FContrat);
  service->ModifierNom(numero, "4B");
  service->ModifierTraiteTableau({numero}, true, OOT_AnnulerSiErreur);
  EXPECT_EQ(divisions.Donnees(numero).NumeroContrat, FContrat);
  EXPECT_EQ(divisions.Donnees(numero).Nom, "4B");
  EXPECT_TRUE(divisions.Donnees(numero).Traite);
  // A deletion of number 0 is refused and must not touch the one live division.
  EXPECT_ANY_THROW(service->Supprimer(0, true));
  EXPECT_TRUE(divisions.ArticleExiste(numero));
  service->Supprimer(numero, true);
  EXPECT_FALSE(divisions.ArticleExiste(numero));
}

TEST_F(ServiceContratTest, TheDefaultContractNeverGoes) {
  // The number is asked of the table, which holds it apart from the rows; the refusal depends on
  // this number, as another contract can be deleted.
  const uint32_t defaut = Contrats().ContratVide();
  EXPECT_THROW(FContrats->Supprimer(defaut), std::exception);
  EXPECT_TRUE(Contrats().ArticleExiste(defaut));
}

}  // namespace
}  // namespace calvane
