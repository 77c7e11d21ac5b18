// A head office's contact details live in the contact row it names and change through the
// contacts' service; the first whole change makes that row; a head office that companies name
// stays while the base lists no companies' service to take it off them.

#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/entreprises/ServicesEntreprises.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

class ServiceSiegeSocial : public testing::Test {
 protected:
  ServiceSiegeSocial() {
    EnregistrerServicesEntreprises();
    FSieges = TServiceInvocable::CreerService<TServiceSiegeSocial>(FListe, *FImage.Ruz,
                                                                   *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FSieges->Creer("Groupe Auto", FSiege);
  }
  ~ServiceSiegeSocial() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  const TypeSiegeSocial& Siege() { return FEssai.Table<TXiSiegeSocial>().Donnees(FSiege); }
  TXiCoordonnees& Contacts() { return FEssai.Table<TXiCoordonnees>(); }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceSiegeSocial> FSieges;
  uint32_t FSiege = 0;
};

TEST_F(ServiceSiegeSocial, TheFirstWholeChangeMakesTheContactRowAndTheNextChangesIt) {
  EXPECT_EQ(Siege().NumeroCoordonnees, 0u);
  TypeCoordonnees contact = Contacts().NouvelArticle();
  contact.Adresse1 = "1 rue du Port";
  contact.AutreTelephone = "0100000000";
  FSieges->ModifierCoordonnees(FSiege, contact);
  const uint32_t ligne = Siege().NumeroCoordonnees;
  ASSERT_TRUE(Contacts().ArticleExiste(ligne));
  EXPECT_EQ(Contacts().Donnees(ligne).Adresse1, "1 rue du Port");
  contact.Adresse1 = "2 rue du Port";
  FSieges->ModifierCoordonnees(FSiege, contact);
  EXPECT_EQ(Siege().NumeroCoordonnees, ligne);
  EXPECT_EQ(Contacts().Donnees(ligne).Adresse1, "2 rue du Port");
  // The fax is the other telephone, and only that changes.
  FSieges->ModifierFax(FSiege, "0199999999");
  EXPECT_EQ(Contacts().Donnees(ligne).AutreTelephone, "0199999999");
  EXPECT_EQ(Contacts().Donnees(ligne).Adresse1, "2 rue du Port");
  FSieges->ModifierEMail(FSiege, "siege@auto.fr");
  EXPECT_EQ(Contacts().Donnees(ligne).Email, "siege@auto.fr");
}

TEST_F(ServiceSiegeSocial, AFieldChangeWithoutContactDetailsIsRefusedByTheContactsService) {
  EXPECT_ANY_THROW(FSieges->ModifierFax(FSiege, "0199999999"));
  EXPECT_EQ(Siege().NumeroCoordonnees, 0u);
  EXPECT_EQ(Contacts().NombreArticles(), 0u);
}

TEST_F(ServiceSiegeSocial, AHeadOfficeGoesAndLeavesItsContactRow) {
  TypeCoordonnees contact = Contacts().NouvelArticle();
  FSieges->ModifierCoordonnees(FSiege, contact);
  const uint32_t ligne = Siege().NumeroCoordonnees;
  FSieges->Supprimer(FSiege);
  EXPECT_FALSE(FEssai.Table<TXiSiegeSocial>().ArticleExiste(FSiege));
  EXPECT_TRUE(Contacts().ArticleExiste(ligne));
  EXPECT_THROW(FSieges->Supprimer(FSiege), EExceptionArticleInexistant);
  // An array reports nothing, whatever became of its elements.
  FSieges->SupprimerTableau({FSiege, 999}, OOT_ContinuerSiErreur);
}

// A missing element in the middle: the options that go on delete the row after it, the one that
// stops raises there and leaves the row after it; the row before goes either way (each element
// stands by itself).
TEST_F(ServiceSiegeSocial, AnArrayGoesOnOrStopsAtAMissingElementAsItsOptionSays) {
  struct Cas {
    TypeOptionOperationTableau Option;
    bool Leve;
  };
  for (const Cas& cas : {Cas{OOT_AnnulerSiErreur, true}, Cas{OOT_ContinuerSiErreur, false},
                         Cas{OOT_ContinuerSiErreurRetourSucces, false}}) {
    SCOPED_TRACE(static_cast<int>(cas.Option));
    uint32_t premier = 0;
    uint32_t dernier = 0;
    FSieges->Creer("Premier", premier);
    FSieges->Creer("Dernier", dernier);
    if (cas.Leve)
      EXPECT_ANY_THROW(FSieges->SupprimerTableau({premier, 999, dernier}, cas.Option));
    else
      EXPECT_NO_THROW(FSieges->SupprimerTableau({premier, 999, dernier}, cas.Option));
    EXPECT_FALSE(FEssai.Table<TXiSiegeSocial>().ArticleExiste(premier));
    EXPECT_EQ(FEssai.Table<TXiSiegeSocial>().ArticleExiste(dernier), cas.Leve);
  }
}

// This base lists no companies' service to take it off them.
TEST_F(ServiceSiegeSocial, AHeadOfficeThatCompaniesNameStaysWithoutTheirService) {
  TypeEntreprise entreprise = FEssai.Table<TXiEntreprise>().NouvelArticle();
  entreprise.RaisonSociale = "Garage";
  entreprise.NumeroSiegeSocial = FSiege;
  const uint32_t garage = FEssai.Table<TXiEntreprise>().Creer(entreprise);
  EXPECT_ANY_THROW(FSieges->Supprimer(FSiege));
  EXPECT_TRUE(FEssai.Table<TXiSiegeSocial>().ArticleExiste(FSiege));
  EXPECT_EQ(FEssai.Table<TXiEntreprise>().Donnees(garage).NumeroSiegeSocial, FSiege);
}

TEST_F(ServiceSiegeSocial, AWholeRowKeepsItsIdentAndOwnFieldsChange) {
  const uint32_t ident = Siege().Ident;
  TypeSiegeSocial modele = Siege();
  modele.Ident = 4242;
  modele.NoSIRET = "12345678900011";
  FSieges->ModifierSurModele(FSiege, modele);
  EXPECT_EQ(Siege().Ident, ident);
  EXPECT_EQ(Siege().NoSIRET, "12345678900011");
  FSieges->ModifierPoliceAssurance(FSiege, "P-77");
  EXPECT_EQ(Siege().PoliceAssurance, "P-77");
  EXPECT_THROW(FSieges->ModifierNom(999, "X"), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
