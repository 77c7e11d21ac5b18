// The host companies' service over a base built in code: contact changes made through the
// contacts' service (a company without contact row gets a new one), trades replaced through
// their links, the head office forwarded, the cascading deletion of a company with its offers,
// internships, tutors, trades and contact row, and the domains, head offices and insurers that
// take themselves off their companies through this service before they go.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/entreprises/ImplServiceMrv_DomaineProfessionnel.h"
#include "services/entreprises/ServicesEntreprises.h"
#include "services/partenaires/ImplServiceMrv_Entreprise.h"
#include "services/referentiels/ImplServiceMrv_CompagnieAssurance.h"
#include "services/responsables/ImplServiceMrv_MaitreDeStage.h"
#include "services/stages/ServicesStages.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Runs each test on a fresh base in which the company service works beside the neighbouring
// services it depends on. The constructor registers the interfaces, creates the services with one
// shared list, attaches that list to the base, then makes two companies and three trades. Tests
// act through the services and check the outcome by reading the tables directly. The second
// company mostly serves as a control that must stay untouched. For deletions, Garnir gives a
// company one dependent row of each of four kinds and Siens counts them, so a filled company gives
// 4 and a cleared one 0.
class ServiceEntreprise : public testing::Test {
 protected:
  // The member initialisers have already built the base, the image and the empty list when this
  // body runs. What remains goes from registration to services to data, because the companies
  // below are created through FService.
  ServiceEntreprise() {
    EnregistrerServicesEntreprises();
    EnregistrerServicesStages();
    TRegistreInterfacesInvocables::Enregistrer(IServiceMaitreDeStage::Table());
    EnregistrerServiceEntreprise();
    EnregistrerServiceDomaineProfessionnel();
    EnregistrerServiceCompagnieAssurance();
    FService = Creer<TServiceEntreprise>();
    FDomaines = Creer<TServiceDomaineProfessionnel>();
    FSieges = Creer<TServiceSiegeSocial>();
    FCompagnies = Creer<TServiceCompagnieAssurance>();
    FMaitres = Creer<TServiceMaitreDeStage>();
    FOffres = Creer<TServiceOffreDeStage>();
    // No reference is kept to these five: the tests never call them directly, and they are created
    // for the list that Creer hands to CreerService.
    Creer<TServiceCoordonnees>();
    Creer<TServiceAuthentifiant>();
    Creer<TServiceRelationEntrepriseMetier>();
    Creer<TServiceStage>();
    Creer<TServiceRelationStageMaitreDeStage>();
    // Attached before the first company is created, so the calls below already run with the
    // services in place.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    // Creer writes the new number into its second argument; both members are 0 until here.
    FService->Creer("Garage", FGarage);
    FService->Creer("Boulangerie", FAutre);
    // The order fixes the indexes the tests use: FMetiers[0] is the mechanic, [1] the body
    // repairer, [2] the painter.
    for (const char* libelle : {"Mécanicien", "Carrossier", "Peintre"})
      FMetiers.push_back(FEssai.Table<TXiMetier>().Creer(TypeMetier{0, libelle}));
  }
  // The base was given the address of FListe, which is destroyed before FEssai. Withdrawing it
  // first means the base never holds a list that is being emptied or is already gone.
  ~ServiceEntreprise() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  // Binds a service to the same list, image and base as the others, so that what one service
  // writes can be read back in the tables or seen by another.
  template <class S>
  TRef<S> Creer() {
    return TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
  }
  // Gives a reference to the stored row, not a copy. The tests read it again after each change and
  // copy out the numbers they need before a deletion.
  const TypeEntreprise& Entreprise(uint32_t ANumero) {
    return FEssai.Table<TXiEntreprise>().Donnees(ANumero);
  }
  TXiCoordonnees& Contacts() { return FEssai.Table<TXiCoordonnees>(); }
  // Sorted, so that a comparison does not depend on the order in which the links come back. An
  // expected list must therefore be in ascending order of trade number.
  std::vector<uint32_t> MetiersDe(uint32_t AEntreprise) {
    std::vector<uint32_t> metiers =
        FEssai.Table<TXiRelationEntrepriseMetier>().MetiersDeLEntreprise(AEntreprise);
    std::sort(metiers.begin(), metiers.end());
    return metiers;
  }
  // An offer, an internship and a tutor of the company, and one trade.
  void Garnir(uint32_t AEntreprise, const char* ANom) {
    TypeOffreDeStage offre;
    offre.NumeroEntreprise = AEntreprise;
    // The offer names a type and a subject, so both rows are made first and their numbers stored
    // in it.
    offre.NumeroTypeDeStage =
        FEssai.Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, ANom});
    offre.NumeroSujetDeStage = FEssai.Table<TXiSujetDeStage>().Creer(TypeSujetDeStage{0, ANom});
    FEssai.Table<TXiOffreDeStage>().Creer(offre);
    TypeStage stage = FEssai.Table<TXiStage>().NouvelArticle();
    stage.NumeroEleve = FEssai.NouvelEleve(ANom);
    stage.NumeroEntreprise = AEntreprise;
    FEssai.Table<TXiStage>().Creer(stage);
    // Creer needs somewhere to write the tutor's number; nothing here reads it afterwards.
    uint32_t maitre = 0;
    FMaitres->Creer(AEntreprise, ANom, "Paul", maitre);
    // This replaces the company's trades, so exactly one link remains whatever it had before.
    FService->ModifierMetiers(AEntreprise, {FMetiers[0]});
  }
  // Adds four counts, none of which can be negative: a total of 0 therefore proves that each kind
  // is gone. After one Garnir on a new company the sum is 1 + 1 + 1 + 1 = 4.
  size_t Siens(uint32_t AEntreprise) {
    return FEssai.Table<TXiOffreDeStage>().OffresDEntreprise(AEntreprise).size() +
           FEssai.Table<TXiStage>().StagesDEntreprise(AEntreprise).size() +
           FEssai.Table<TXiMaitreDeStage>().MaitresDeStageDEntreprise(AEntreprise).size() +
           MetiersDe(AEntreprise).size();
  }

  // Must stay declared before FImage, whose initialiser uses FEssai.FBase.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  // Declared before the service references, so that these are released first when the fixture is
  // destroyed.
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceEntreprise> FService;
  TRef<TServiceDomaineProfessionnel> FDomaines;
  TRef<TServiceSiegeSocial> FSieges;
  TRef<TServiceCompagnieAssurance> FCompagnies;
  TRef<TServiceMaitreDeStage> FMaitres;
  TRef<TServiceOffreDeStage> FOffres;
  uint32_t FGarage = 0;
  uint32_t FAutre = 0;
  std::vector<uint32_t> FMetiers;
};

// The first setter finds the company with contact number 0, so it makes a row and stores its
// number. The next two must find that row again: same number, and the first address still there.
TEST_F(ServiceEntreprise, TheFirstContactChangeMakesTheRowAndTheNextChangesIt) {
  FService->ModifierAdresse1(FGarage, "1 rue du Port");
  const uint32_t ligne = Entreprise(FGarage).NumeroCoordonnees;
  ASSERT_TRUE(Contacts().ArticleExiste(ligne));
  EXPECT_EQ(Contacts().Donnees(ligne).Adresse1, "1 rue du Port");
  FService->ModifierCodePostal(FGarage, "29200");
  // The contact row has no field named for the fax: the value is expected in AutreTelephone.
  FService->ModifierFax(FGarage, "0298000000");
  EXPECT_EQ(Entreprise(FGarage).NumeroCoordonnees, ligne);
  EXPECT_EQ(Contacts().Donnees(ligne).CodePostal, "29200");
  EXPECT_EQ(Contacts().Donnees(ligne).AutreTelephone, "0298000000");
  EXPECT_EQ(Contacts().Donnees(ligne).Adresse1, "1 rue du Port");
  EXPECT_EQ(Entreprise(FAutre).NumeroCoordonnees, 0u) << "another company";
}

// A contact number other than 0 does not prove that a contact row exists. The service has to look
// the row up, otherwise the change for this company would go to row 999, which is not there.
TEST_F(ServiceEntreprise, ACompanyNamingNoLiveContactRowGetsANewOne) {
  TypeEntreprise entreprise = FEssai.Table<TXiEntreprise>().NouvelArticle();
  entreprise.RaisonSociale = "Forge";
  entreprise.NumeroCoordonnees = 999;
  // Put in through CreerSansControle so that the row can name contact 999, whose absence the next
  // line confirms.
  const uint32_t forge = essai::CreerSansControle(FEssai.Table<TXiEntreprise>(), entreprise);
  ASSERT_FALSE(Contacts().ArticleExiste(999));
  FService->ModifierAdresse2(forge, "Zone du Vern");
  const uint32_t nouvelle = Entreprise(forge).NumeroCoordonnees;
  ASSERT_NE(nouvelle, 999u);
  ASSERT_TRUE(Contacts().ArticleExiste(nouvelle));
  EXPECT_EQ(Contacts().Donnees(nouvelle).Adresse2, "Zone du Vern");
  // Counted just before the deletion, so that the last check shows one contact row going and no
  // other.
  const size_t contacts = Contacts().NombreArticles();
  FService->Supprimer(forge);
  EXPECT_FALSE(Contacts().ArticleExiste(nouvelle));
  EXPECT_EQ(Contacts().NombreArticles(), contacts - 1);
}

// The address that creates the row leaves the default consent alone. Once the row is live,
// emptying the address withdraws consent and a new address gives it back.
TEST_F(ServiceEntreprise, TheEmailFollowsTheConsentRuleOnlyOnALiveRow) {
  // Read from a new row instead of being assumed, so the test holds whichever default the table
  // has.
  const bool parDefaut = Contacts().NouvelArticle().EmailAutorise;
  FService->ModifierEMail(FGarage, "garage@port.fr");
  const uint32_t ligne = Entreprise(FGarage).NumeroCoordonnees;
  EXPECT_EQ(Contacts().Donnees(ligne).Email, "garage@port.fr");
  EXPECT_EQ(Contacts().Donnees(ligne).EmailAutorise, parDefaut);
  FService->ModifierEMail(FGarage, "");
  EXPECT_FALSE(Contacts().Donnees(ligne).EmailAutorise);
  FService->ModifierEMail(FGarage, "atelier@port.fr");
  EXPECT_TRUE(Contacts().Donnees(ligne).EmailAutorise);
  EXPECT_EQ(Entreprise(FGarage).NumeroCoordonnees, ligne);
}

TEST_F(ServiceEntreprise, AMissingCompanyRaisesButTheMobileIgnoresIt) {
  const size_t contacts = Contacts().NombreArticles();
  // The mobile setter returns quietly for a company that does not exist, where the address setter
  // and the deletion raise.
  EXPECT_NO_THROW(FService->ModifierTelMobile(999, TypeTelephonePortable{"+33", "0600000000"}));
  EXPECT_THROW(FService->ModifierAdresse1(999, "x"), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierNoSIRET(999, "x"), std::exception);
  EXPECT_THROW(FService->Supprimer(999), EExceptionArticleInexistant);
  // Zero, the value that means no row in the links, is refused like an unknown number.
  EXPECT_THROW(FService->Supprimer(0), EExceptionArticleInexistant);
  // None of the failed calls may leave behind a contact row that no company names.
  EXPECT_EQ(Contacts().NombreArticles(), contacts);
  // On a live company the same setter does make the contact row, so the silence above comes from
  // the missing company alone.
  FService->ModifierTelMobile(FGarage, TypeTelephonePortable{"+33", "0600000000"});
  const uint32_t ligne = Entreprise(FGarage).NumeroCoordonnees;
  ASSERT_TRUE(Contacts().ArticleExiste(ligne));
  EXPECT_EQ(Contacts().Donnees(ligne).TelephonePortable.Numero, "0600000000");
}

TEST_F(ServiceEntreprise, AWholeRowKeepsTheStoredIdentAndHandsItBack) {
  const uint32_t ident = Entreprise(FGarage).Ident;
  TypeEntreprise modele = Entreprise(FGarage);
  // Any value other than the stored one would do. Modifier takes the model by reference and must
  // write the stored Ident back into it, so the caller ends up with the true one.
  modele.Ident = ident + 100;
  modele.NoAPE = "4520A";
  FService->Modifier(FGarage, modele);
  EXPECT_EQ(modele.Ident, ident);
  EXPECT_EQ(Entreprise(FGarage).Ident, ident);
  EXPECT_EQ(Entreprise(FGarage).NoAPE, "4520A");
}

TEST_F(ServiceEntreprise, FieldSettersAndTheHostingFlagTwiceInverted) {
  FService->ModifierRaisonSociale(FGarage, "Garage du Port");
  FService->ModifierNoSIRET(FGarage, "12345678900011");
  FService->ModifierNoURSSAF(FGarage, "U-1");
  FService->ModifierPoliceAssurance(FGarage, "P-77");
  FService->ModifierCommentaire(FGarage, "Atelier");
  EXPECT_EQ(Entreprise(FGarage).RaisonSociale, "Garage du Port");
  EXPECT_EQ(Entreprise(FGarage).NoSIRET, "12345678900011");
  EXPECT_EQ(Entreprise(FGarage).NoURSSAF, "U-1");
  EXPECT_EQ(Entreprise(FGarage).PoliceAssurance, "P-77");
  EXPECT_EQ(Entreprise(FGarage).Commentaire, "Atelier");
  // The starting value is read, not assumed: one inversion must give its opposite and the second
  // must bring it back.
  const bool avant = Entreprise(FGarage).Hebergement;
  FService->InverserHebergement(FGarage);
  EXPECT_EQ(Entreprise(FGarage).Hebergement, !avant);
  FService->InverserHebergement(FGarage);
  EXPECT_EQ(Entreprise(FGarage).Hebergement, avant);
  FService->ModifierHebergement(FGarage, true);
  EXPECT_TRUE(Entreprise(FGarage).Hebergement);
}

TEST_F(ServiceEntreprise, TradesAreReplacedZerosSkippedAndAFailedReplacementKeepsTheOld) {
  // Three entries with a zero in the middle give two links, for trades 0 and 2 of FMetiers.
  FService->ModifierMetiers(FGarage, {FMetiers[0], 0, FMetiers[2]});
  EXPECT_EQ(MetiersDe(FGarage), (std::vector<uint32_t>{FMetiers[0], FMetiers[2]}));
  // The new list takes the place of the old one: the result is trade 1 alone, not a union of
  // three.
  FService->ModifierMetiers(FGarage, {FMetiers[1]});
  EXPECT_EQ(MetiersDe(FGarage), (std::vector<uint32_t>{FMetiers[1]}));
  // The same trade twice breaks the links' unique index: the old trades come back whole.
  EXPECT_ANY_THROW(FService->ModifierMetiers(FGarage, {FMetiers[0], FMetiers[0]}));
  EXPECT_EQ(MetiersDe(FGarage), (std::vector<uint32_t>{FMetiers[1]}));
  // An empty list removes the links, which also gives the array call below a company without
  // trades.
  FService->ModifierMetiers(FGarage, {});
  EXPECT_TRUE(MetiersDe(FGarage).empty());
  // The missing company sits between the two live ones. With OOT_ContinuerSiErreur the error is
  // reported in the result instead of being raised, and FAutre, which comes after the failure,
  // must still get its trade.
  const TRef<IResultat> resultat = FService->ModifierMetiersTableau(
      {FGarage, 999, FAutre}, {FMetiers[2]}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(MetiersDe(FGarage), (std::vector<uint32_t>{FMetiers[2]}));
  EXPECT_EQ(MetiersDe(FAutre), (std::vector<uint32_t>{FMetiers[2]}));
}

TEST_F(ServiceEntreprise, ADomainMustBeLiveAndADeletedDomainLeavesItsCompaniesWithNone) {
  uint32_t automobile = 0;
  uint32_t alimentation = 0;
  FDomaines->Creer("Automobile", automobile);
  FDomaines->Creer("Alimentation", alimentation);
  // The domain is looked up before anything is written, so the company still has none after the
  // refusal.
  EXPECT_THROW(FService->ModifierDomaineProfessionnel(FGarage, 999), EExceptionArticleInexistant);
  EXPECT_EQ(Entreprise(FGarage).NumeroDomaineProfessionnel, 0u);
  FService->ModifierDomaineProfessionnel(FGarage, automobile);
  FService->ModifierDomaineProfessionnel(FAutre, alimentation);
  FDomaines->ModifierLibelle(automobile, "Auto");
  EXPECT_EQ(FEssai.Table<TXiDomaineProfessionnel>().Donnees(automobile).Libelle, "Auto");
  FDomaines->Supprimer(automobile);
  EXPECT_FALSE(FEssai.Table<TXiDomaineProfessionnel>().ArticleExiste(automobile));
  EXPECT_EQ(Entreprise(FGarage).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(Entreprise(FAutre).NumeroDomaineProfessionnel, alimentation);
  // Zero names no row but is accepted here, as the way to take the domain off several companies at
  // once.
  FService->ModifierDomaineProfessionnelTableau({FGarage, FAutre}, 0, OOT_AnnulerSiErreur);
  EXPECT_EQ(Entreprise(FAutre).NumeroDomaineProfessionnel, 0u);
}

TEST_F(ServiceEntreprise, TheHeadOfficeIsForwardedOnlyWhenTheCompanyHasOne) {
  const size_t contacts = Contacts().NombreArticles();
  TypeCoordonnees coordonnees = Contacts().NouvelArticle();
  coordonnees.Adresse1 = "Siège";
  // Without a head office the call does nothing, and above all makes no contact row that nothing
  // would name.
  FService->ModifierCoordonneesSiegeSocial(FGarage, coordonnees);
  EXPECT_EQ(Contacts().NombreArticles(), contacts);
  uint32_t siege = 0;
  FSieges->Creer("Groupe Auto", siege);
  EXPECT_THROW(FService->ModifierSiegeSocial(FGarage, 999), EExceptionArticleInexistant);
  FService->ModifierSiegeSocial(FGarage, siege);
  // The same call as before, now with a head office: the details land in the contact row named by
  // the head office, not in the company's.
  FService->ModifierCoordonneesSiegeSocial(FGarage, coordonnees);
  const uint32_t ligne = FEssai.Table<TXiSiegeSocial>().Donnees(siege).NumeroCoordonnees;
  ASSERT_TRUE(Contacts().ArticleExiste(ligne));
  EXPECT_EQ(Contacts().Donnees(ligne).Adresse1, "Siège");
  TypeSiegeSocial modele = FEssai.Table<TXiSiegeSocial>().Donnees(siege);
  modele.NoSIRET = "999";
  // A whole row is forwarded in the same way: the company's number is given, the head office is
  // changed.
  FService->ModifierSiegeSocialSurModele(FGarage, modele);
  EXPECT_EQ(FEssai.Table<TXiSiegeSocial>().Donnees(siege).NoSIRET, "999");
}

// Both companies it heads lose it, a company under another head office keeps its own, and the
// head office's contact row outlives it.
TEST_F(ServiceEntreprise, ADeletedHeadOfficeLeavesItsCompaniesWithNone) {
  uint32_t siege = 0;
  FSieges->Creer("Groupe Auto", siege);
  uint32_t autreSiege = 0;
  FSieges->Creer("Groupe Pain", autreSiege);
  uint32_t atelier = 0;
  FService->Creer("Atelier", atelier);
  // Two companies share one head office, so a deletion that cleared just the first one found would
  // be caught.
  FService->ModifierSiegeSocial(FGarage, siege);
  FService->ModifierSiegeSocial(atelier, siege);
  FService->ModifierSiegeSocial(FAutre, autreSiege);
  // The head office is given a contact row so that its survival can be checked at the end.
  FSieges->ModifierCoordonnees(siege, Contacts().NouvelArticle());
  const uint32_t contact = FEssai.Table<TXiSiegeSocial>().Donnees(siege).NumeroCoordonnees;
  ASSERT_NE(contact, 0u);

  FSieges->Supprimer(siege);
  EXPECT_FALSE(FEssai.Table<TXiSiegeSocial>().ArticleExiste(siege));
  EXPECT_EQ(Entreprise(FGarage).NumeroSiegeSocial, 0u);
  EXPECT_EQ(Entreprise(atelier).NumeroSiegeSocial, 0u);
  EXPECT_EQ(Entreprise(FAutre).NumeroSiegeSocial, autreSiege);
  EXPECT_TRUE(Contacts().ArticleExiste(contact));
}

TEST_F(ServiceEntreprise, ADeletedCompanyTakesWhatIsItsAndNothingElse) {
  FService->ModifierAdresse1(FGarage, "1 rue du Port");
  const uint32_t ligne = Entreprise(FGarage).NumeroCoordonnees;
  // The other company gets the same kinds of rows, so a deletion that reached too far would lower
  // its count or remove its contact row.
  FService->ModifierAdresse1(FAutre, "2 rue du Port");
  Garnir(FGarage, "LEA");
  Garnir(FAutre, "TOM");
  // Checks that there was something to delete; without it the count of 0 below would prove
  // nothing.
  ASSERT_EQ(Siens(FGarage), 4u);
  FService->Supprimer(FGarage);
  EXPECT_FALSE(FEssai.Table<TXiEntreprise>().ArticleExiste(FGarage));
  EXPECT_EQ(Siens(FGarage), 0u);
  EXPECT_FALSE(Contacts().ArticleExiste(ligne));
  EXPECT_EQ(Siens(FAutre), 4u);
  EXPECT_TRUE(Contacts().ArticleExiste(Entreprise(FAutre).NumeroCoordonnees));
}

TEST_F(ServiceEntreprise, AnArrayStoppingAtAFailureUndoesTheCompaniesAlreadyDeleted) {
  Garnir(FGarage, "LEA");
  // FGarage comes first and is deleted, then 999 fails. With OOT_AnnulerSiErreur the call raises,
  // and the company must be back with its four dependent rows.
  EXPECT_ANY_THROW(FService->SupprimerTableau({FGarage, 999}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(FEssai.Table<TXiEntreprise>().ArticleExiste(FGarage));
  EXPECT_EQ(Siens(FGarage), 4u);
  // The same list with the other option keeps the first deletion and reports the failure of 999 in
  // the result.
  const TRef<IResultat> resultat =
      FService->SupprimerTableau({FGarage, 999}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(FEssai.Table<TXiEntreprise>().ArticleExiste(FGarage));
  EXPECT_TRUE(FEssai.Table<TXiEntreprise>().ArticleExiste(FAutre));
}

TEST_F(ServiceEntreprise, ADeletedInsurerLeavesItsCompaniesWithNone) {
  uint32_t compagnie = 0;
  FCompagnies->Creer("Mutuelle Ouest", compagnie);
  FService->ModifierCompagnieAssurance(FGarage, compagnie);
  // The insurer can go because the company naming it is first set back to 0.
  FCompagnies->Supprimer(compagnie);
  EXPECT_FALSE(FEssai.Table<TXiCompagnieAssurance>().ArticleExiste(compagnie));
  EXPECT_EQ(Entreprise(FGarage).NumeroCompagnieAssurance, 0u);
}

// The pupils' step comes after the companies' and this base lists no pupils' service.
TEST_F(ServiceEntreprise, AnInsurerWhosePupilsCannotLeaveItKeepsItsCompaniesToo) {
  uint32_t compagnie = 0;
  FCompagnies->Creer("Mutuelle Ouest", compagnie);
  FService->ModifierCompagnieAssurance(FGarage, compagnie);
  TXiEleve& eleves = FEssai.Table<TXiEleve>();
  const uint32_t eleve = FEssai.NouvelEleve("LEA");
  // The pupil's row is changed directly in the table, since this fixture creates no pupils'
  // service.
  TypeEleve ligne = eleves.Donnees(eleve);
  ligne.NumeroCompagnieAssurance = compagnie;
  eleves.Modifier(eleve, ligne);
  // The companies have already lost the insurer when the pupils' step fails, so the check on the
  // company below shows that the earlier step was undone.
  EXPECT_ANY_THROW(FCompagnies->Supprimer(compagnie));
  EXPECT_TRUE(FEssai.Table<TXiCompagnieAssurance>().ArticleExiste(compagnie));
  EXPECT_EQ(Entreprise(FGarage).NumeroCompagnieAssurance, compagnie);
  EXPECT_EQ(eleves.Donnees(eleve).NumeroCompagnieAssurance, compagnie);
}

}  // namespace
}  // namespace calvane
