// The companies' people: created with a web-space and an ENT account, their contact details
// routed to the contacts' service, their logins and passwords, and their deletion with their
// internship links, contact row and accounts.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/messages/ImplServiceMrv_SMSEnvoye.h"
#include "services/responsables/ImplServiceMrv_MaitreDeStage.h"
#include "services/stages/ServicesStages.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {
namespace {

TypeLoginChiffre Login(const std::string& AClair) {
  TypeLoginChiffre login;
  login.Creer(AClair);
  return login;
}

std::string Message(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (EResultat& e) {
    return e.GetResultat()->GetMessage();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A garage, and the tutor, accounts and contacts' services listed on the base.
class ServiceMaitreDeStage : public testing::Test {
 protected:
  ServiceMaitreDeStage() {
    // Only the interface: the descriptors' registry is the link services' own list.
    TRegistreInterfacesInvocables::Enregistrer(IServiceMaitreDeStage::Table());
    EnregistrerServicesStages();
    FMaitres = Creer<TServiceMaitreDeStage>();
    Creer<TServiceAuthentifiant>();
    Creer<TServiceCoordonnees>();
    Creer<TServiceRelationStageMaitreDeStage>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    TypeEntreprise entreprise = FEssai.Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = "Garage";
    FGarage = FEssai.Table<TXiEntreprise>().Creer(entreprise);
  }
  ~ServiceMaitreDeStage() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  template <class S>
  TRef<S> Creer() {
    return TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
  }
  uint32_t Tuteur(const std::string& ANom = "Bernard", const std::string& APrenom = "Paul") {
    uint32_t numero = 0;
    FMaitres->Creer(FGarage, ANom, APrenom, numero);
    return numero;
  }
  const TypeMaitreDeStage& Ligne(uint32_t ATuteur) {
    return FEssai.Table<TXiMaitreDeStage>().Donnees(ATuteur);
  }
  TXiAuthentifiant& Comptes() { return FEssai.Table<TXiAuthentifiant>(); }
  TXiCoordonnees& Contacts() { return FEssai.Table<TXiCoordonnees>(); }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceMaitreDeStage> FMaitres;
  uint32_t FGarage = 0;
};

TEST_F(ServiceMaitreDeStage, ANewTutorHasAWebSpaceAndAnENTAccountAndNoCASOne) {
  const uint32_t tuteur = Tuteur();
  const TypeMaitreDeStage& ligne = Ligne(tuteur);
  ASSERT_TRUE(Comptes().ArticleExiste(ligne.NumeroAuthentifiant));
  ASSERT_TRUE(Comptes().ArticleExiste(ligne.NumeroAuthentifiantENT));
  EXPECT_NE(ligne.NumeroAuthentifiant, ligne.NumeroAuthentifiantENT);
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(ligne.NumeroCoordonnees, 0u);
  const TypeAuthentifiant& web = Comptes().Donnees(ligne.NumeroAuthentifiant);
  EXPECT_EQ(web.GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(web.GenreConnexion, GConnex_MaitresStages);
  // From the names: the surname's letters, whatever their case.
  std::string login = web.Login.EnClair();
  for (char& lettre : login) lettre = static_cast<char>(std::tolower(lettre));
  EXPECT_NE(login.find("bernard"), std::string::npos) << login;
  const TypeAuthentifiant& ent = Comptes().Donnees(ligne.NumeroAuthentifiantENT);
  EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ent.Login.EnClair().size(), 16u);
  EXPECT_TRUE(ent.MotDePasse.FValeurChiffree.empty());
  // The company must be there.
  uint32_t refuse = 0;
  EXPECT_ANY_THROW(FMaitres->Creer(0, "Petit", "Luc", refuse));
  EXPECT_EQ(FEssai.Table<TXiMaitreDeStage>().NombreArticles(), 1u);
}

TEST_F(ServiceMaitreDeStage, AContactChangeMakesTheTutorsRowOnceThenChangesIt) {
  const uint32_t tuteur = Tuteur();
  FMaitres->ModifierTelFixe(tuteur, "0102030405");
  const uint32_t contact = Ligne(tuteur).NumeroCoordonnees;
  ASSERT_TRUE(Contacts().ArticleExiste(contact));
  EXPECT_EQ(Contacts().Donnees(contact).TelephoneFixe, "0102030405");
  const uint32_t lignes = Contacts().NombreArticles();
  FMaitres->ModifierTelFixe(tuteur, "0607080910");
  FMaitres->ModifierNumeroFax(tuteur, "0199999999");
  FMaitres->ModifierTelPort(tuteur, "0611223344");
  FMaitres->ModifierIndicatif(tuteur, "+33");
  EXPECT_EQ(Ligne(tuteur).NumeroCoordonnees, contact);
  EXPECT_EQ(Contacts().NombreArticles(), lignes);
  const TypeCoordonnees& apres = Contacts().Donnees(contact);
  EXPECT_EQ(apres.TelephoneFixe, "0607080910");
  EXPECT_EQ(apres.AutreTelephone, "0199999999");
  EXPECT_EQ(apres.TelephonePortable.Numero, "0611223344");
  EXPECT_EQ(apres.TelephonePortable.Indicatif, "+33");
  EXPECT_THROW(FMaitres->ModifierTelFixe(999, "0102"), EExceptionArticleInexistant);
}

TEST_F(ServiceMaitreDeStage, AFirstEmailMakesABlankRowThenGivesItTheAddress) {
  const uint32_t tuteur = Tuteur();
  FMaitres->ModifierEmail(tuteur, "paul@garage.fr");
  const uint32_t contact = Ligne(tuteur).NumeroCoordonnees;
  ASSERT_TRUE(Contacts().ArticleExiste(contact));
  EXPECT_EQ(Contacts().Donnees(contact).Email, "paul@garage.fr");
}

TEST_F(ServiceMaitreDeStage, WithoutAWebSpaceAccountThePasswordIsLeftAndTheLoginRefused) {
  const uint32_t tuteur = Tuteur();
  TypeMaitreDeStage ligne = Ligne(tuteur);
  const uint32_t web = ligne.NumeroAuthentifiant;
  // An account another row still names keeps the table's references whole.
  ligne.NumeroAuthentifiant = ligne.NumeroAuthentifiantENT;
  FEssai.Table<TXiMaitreDeStage>().Modifier(tuteur, ligne);
  Comptes().Supprimer(web);
  ligne.NumeroAuthentifiant = web;
  FEssai.Table<TXiMaitreDeStage>().TCustomXi::Modifier(tuteur, &ligne);
  const TypeAuthentifiant ent = Comptes().Donnees(ligne.NumeroAuthentifiantENT);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  FMaitres->ModifierMotDePasse(tuteur, motDePasse, true);
  EXPECT_TRUE(
      Comptes().Donnees(ligne.NumeroAuthentifiantENT).MotDePasse.MemeValeurQue(ent.MotDePasse));
  EXPECT_EQ(Message([&] { FMaitres->ModifierLogin(tuteur, Login("paul.b")); }),
            "Modification impossible");
}

TEST_F(ServiceMaitreDeStage, AnENTLoginDropsTheCASAccount) {
  const uint32_t tuteur = Tuteur();
  FMaitres->ModifierLoginCAS(tuteur, Login("cas.paul"));
  const uint32_t cas = Ligne(tuteur).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Comptes().ArticleExiste(cas));
  EXPECT_EQ(Comptes().Donnees(cas).GenreAuthentifiant, GAut_CAS);
  EXPECT_TRUE(Comptes().Donnees(cas).Login.MemeValeurQue("cas.paul"));
  FMaitres->ModifierLoginENT(tuteur, Login("ent.paul.bernard"));
  EXPECT_EQ(Ligne(tuteur).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Comptes().ArticleExiste(cas));
  EXPECT_TRUE(Comptes()
                  .Donnees(Ligne(tuteur).NumeroAuthentifiantENT)
                  .Login.MemeValeurQue("ent.paul.bernard"));
  EXPECT_EQ(Message([&] { FMaitres->ModifierLoginENT(999, Login("x")); }),
            "Modification impossible");
}

TEST_F(ServiceMaitreDeStage, AnInitialAccountOfAKindTheRowCannotHoldIsNotMade) {
  const uint32_t tuteur = Tuteur();
  const TypeMaitreDeStage avant = Ligne(tuteur);
  const uint32_t comptes = Comptes().NombreArticles();
  FMaitres->AffecterAuthentifiantInitialDeGenre(tuteur, GAut_Dalvarin);
  FMaitres->AffecterAuthentifiantInitialDeGenre(tuteur, GAut_IManuel);
  EXPECT_EQ(Comptes().NombreArticles(), comptes);
  FMaitres->AffecterAuthentifiantInitialDeGenre(tuteur, GAut_Morvex);
  EXPECT_EQ(Comptes().NombreArticles(), comptes + 1);
  EXPECT_NE(Ligne(tuteur).NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(Ligne(tuteur).NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
}

TEST_F(ServiceMaitreDeStage, DeletingAnAccountGivesItsTutorANewOne) {
  const uint32_t tuteur = Tuteur();
  const uint32_t ent = Ligne(tuteur).NumeroAuthentifiantENT;
  ServiceListeCliente<IServiceAuthentifiant>(*FEssai.FBase)->Supprimer(ent);
  EXPECT_FALSE(Comptes().ArticleExiste(ent));
  EXPECT_TRUE(Comptes().ArticleExiste(Ligne(tuteur).NumeroAuthentifiantENT));
  EXPECT_NE(Ligne(tuteur).NumeroAuthentifiantENT, ent);
}

TEST_F(ServiceMaitreDeStage, ADeletedTutorTakesItsLinksContactRowAndThreeAccounts) {
  const uint32_t tuteur = Tuteur();
  const uint32_t autre = Tuteur("Petit", "Luc");
  FMaitres->ModifierLoginCAS(tuteur, Login("cas.paul"));
  FMaitres->ModifierTelFixe(tuteur, "0102030405");
  const TypeMaitreDeStage ligne = Ligne(tuteur);
  TypeStage stage = FEssai.Table<TXiStage>().NouvelArticle();
  stage.NumeroEleve = FEssai.NouvelEleve("Léa");
  const uint32_t numeroStage = FEssai.Table<TXiStage>().Creer(stage);
  uint32_t lien = 0, lienAutre = 0;
  ServiceListeCliente<IServiceRelationStageMaitreDeStage>(*FEssai.FBase)
      ->Creer(numeroStage, tuteur, lien);
  ServiceListeCliente<IServiceRelationStageMaitreDeStage>(*FEssai.FBase)
      ->Creer(numeroStage, autre, lienAutre);
  FMaitres->Supprimer(tuteur);
  EXPECT_FALSE(FEssai.Table<TXiMaitreDeStage>().ArticleExiste(tuteur));
  EXPECT_FALSE(Contacts().ArticleExiste(ligne.NumeroCoordonnees));
  for (const uint32_t compte :
       {ligne.NumeroAuthentifiant, ligne.NumeroAuthentifiantENT, ligne.NumeroAuthentifiantCAS})
    EXPECT_FALSE(Comptes().ArticleExiste(compte)) << compte;
  auto& liens = FEssai.Table<TXiRelationStageMaitreDeStage>();
  EXPECT_FALSE(liens.ArticleExiste(lien));
  EXPECT_TRUE(liens.ArticleExiste(lienAutre));
  EXPECT_TRUE(Comptes().ArticleExiste(Ligne(autre).NumeroAuthentifiant));
  EXPECT_THROW(FMaitres->Supprimer(tuteur), EExceptionArticleInexistant);
}

// A message may name a tutor as a tutor or as a company's staff, both kinds reading the tutors'
// table: the deletion forgets him under each, or the message would stop it.
TEST_F(ServiceMaitreDeStage, ADeletedTutorIsForgottenByTheMessagesOfBothHisKinds) {
  Creer<TServiceSMSEnvoye>();
  const uint32_t tuteur = Tuteur();
  auto& envoyes = FEssai.Table<TXiSMSEnvoye>();
  uint32_t messages[2] = {};
  const TypeGenreIndividu genres[2] = {GI_MaitreDeStage, GI_PersonnelEntreprise};
  for (int i = 0; i < 2; ++i) {
    TypeSMSEnvoyeCP sms = envoyes.NouvelArticle();
    sms.PNSMID = "T" + std::to_string(i);
    sms._GenreDestinataire = genres[i];
    sms.NumeroDestinataire = tuteur;
    sms._GenreCible = genres[i];
    sms.NumeroCible = tuteur;
    messages[i] = envoyes.Creer(sms);
  }
  FMaitres->Supprimer(tuteur);
  EXPECT_FALSE(FEssai.Table<TXiMaitreDeStage>().ArticleExiste(tuteur));
  for (const uint32_t message : messages) {
    EXPECT_EQ(envoyes.Donnees(message).NumeroDestinataire, 0u) << message;
    EXPECT_EQ(envoyes.Donnees(message).NumeroCible, 0u) << message;
  }
}

TEST_F(ServiceMaitreDeStage, AWholeRowChangeWritesTheContactRowInPlaceAndKeepsTheCASAccount) {
  const uint32_t tuteur = Tuteur();
  FMaitres->ModifierLoginCAS(tuteur, Login("cas.paul"));
  FMaitres->ModifierTelFixe(tuteur, "0102030405");
  const TypeMaitreDeStage avant = Ligne(tuteur);
  TypeMaitreDeStage modele = avant;
  modele.Nom = "Bernardin";
  modele.NumeroAuthentifiantCAS = 0;
  modele.NumeroCoordonnees = 0;
  TypeCoordonnees contact = Contacts().NouvelArticle();
  contact.Email = "p@garage.fr";
  FMaitres->ModifierSurModeleAvecCoordonnees(tuteur, modele, contact);
  EXPECT_EQ(Ligne(tuteur).Nom, "Bernardin");
  EXPECT_EQ(Ligne(tuteur).NumeroCoordonnees, avant.NumeroCoordonnees);
  EXPECT_EQ(Contacts().Donnees(avant.NumeroCoordonnees).Email, "p@garage.fr");
  EXPECT_EQ(Ligne(tuteur).NumeroAuthentifiantCAS, avant.NumeroAuthentifiantCAS);
}

TEST_F(ServiceMaitreDeStage, BothCompanySettersAgreeAndTheTableRefusesNoCompany) {
  const uint32_t tuteur = Tuteur();
  TypeEntreprise entreprise = FEssai.Table<TXiEntreprise>().NouvelArticle();
  entreprise.RaisonSociale = "Carrosserie";
  const uint32_t carrosserie = FEssai.Table<TXiEntreprise>().Creer(entreprise);
  FMaitres->ModifierEntreprise(tuteur, carrosserie);
  EXPECT_EQ(Ligne(tuteur).NumeroEntreprise, carrosserie);
  FMaitres->ModifierNumeroEntreprise(tuteur, FGarage);
  EXPECT_EQ(Ligne(tuteur).NumeroEntreprise, FGarage);
  EXPECT_ANY_THROW(FMaitres->ModifierEntreprise(tuteur, 0));
  EXPECT_ANY_THROW(FMaitres->ModifierNumeroEntreprise(tuteur, 999));
  EXPECT_EQ(Ligne(tuteur).NumeroEntreprise, FGarage);
}

TEST_F(ServiceMaitreDeStage, DrawnENTLoginsCountNoSuccessAndDropTheCASAccount) {
  const uint32_t tuteur = Tuteur();
  FMaitres->ModifierLoginCAS(tuteur, Login("cas.paul"));
  const TypeLoginChiffre avant = Comptes().Donnees(Ligne(tuteur).NumeroAuthentifiantENT).Login;
  const TRef<IResultat> resultat =
      FMaitres->ModifierLoginENTTableau({tuteur}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Ligne(tuteur).NumeroAuthentifiantCAS, 0u);
  const TypeLoginChiffre apres = Comptes().Donnees(Ligne(tuteur).NumeroAuthentifiantENT).Login;
  EXPECT_FALSE(apres.MemeValeurQue(avant));
  EXPECT_EQ(apres.EnClair().size(), 16u);
  auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 0);
}

TEST_F(ServiceMaitreDeStage, ContactFlagsGoToTheContactRow) {
  const uint32_t tuteur = Tuteur();
  FMaitres->ModifierSMSAutorise(tuteur, true);
  FMaitres->ModifierDestMail(tuteur, true);
  const TypeCoordonnees& contact = Contacts().Donnees(Ligne(tuteur).NumeroCoordonnees);
  EXPECT_TRUE(contact.SMSAutorise);
  EXPECT_TRUE(contact.EmailAutorise);
  FMaitres->ModifierEstMaitreDeStage(tuteur, true);
  FMaitres->ModifierEstResponsableEntreprise(tuteur, true);
  EXPECT_TRUE(Ligne(tuteur).EstMaitreDeStage);
  EXPECT_TRUE(Ligne(tuteur).EstResponsableEntreprise);
}

TEST_F(ServiceMaitreDeStage, AWholeRowWithAnAccountWritesTheLiveWebSpaceAccountInPlace) {
  const uint32_t tuteur = Tuteur();
  const TypeMaitreDeStage avant = Ligne(tuteur);
  TypeMaitreDeStage modele = avant;
  modele.Prenoms = "Paul-Henri";
  TypeCoordonnees contact = Contacts().NouvelArticle();
  contact.TelephoneFixe = "0102030405";
  TypeAuthentifiant compte = Comptes().Donnees(avant.NumeroAuthentifiant);
  compte.Login = Login("paul.henri");
  FMaitres->ModifierSurModeleAvecCoordonneesEtAuthentifiant(tuteur, modele, contact, compte, false);
  EXPECT_EQ(Ligne(tuteur).Prenoms, "Paul-Henri");
  EXPECT_EQ(Ligne(tuteur).NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_TRUE(Comptes().Donnees(avant.NumeroAuthentifiant).Login.MemeValeurQue("paul.henri"));
  ASSERT_TRUE(Contacts().ArticleExiste(Ligne(tuteur).NumeroCoordonnees));
  EXPECT_EQ(Contacts().Donnees(Ligne(tuteur).NumeroCoordonnees).TelephoneFixe, "0102030405");
  EXPECT_THROW(FMaitres->ModifierSurModeleAvecCoordonnees(999, modele, contact),
               EExceptionArticleInexistant);
}

TEST(InterfaceMaitreDeStage, SlotsAndRowsMatchTheCommittedList) {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMaitreDeStage::Table());
  essai::TBaseXiMrvEssai base;
  std::string lu = essai::DecrireSlots({&IServiceMaitreDeStage::Table()});
  for (const std::string& ligne :
       DeclarationsDescripteur(TServiceMaitreDeStage::DescripteurStatique(), *base.FBase))
    lu += ligne + "\n";
  const std::string attendu = essai::ListeSlotsCommise("responsables/InterfaceMaitreDeStage.txt");
  // What was read, for review when the list is meant to change.
  if (attendu != lu) std::ofstream("InterfaceMaitreDeStage.txt.lu") << lu;
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(lu, attendu);
}

}  // namespace
}  // namespace calvane
