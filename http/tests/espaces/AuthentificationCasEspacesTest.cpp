/*
 * Drives the CAS sign-on check of the request handlers against a fake CAS client, fake ENT
 * settings and a fake publication. The fixture puts the fakes into the extension dictionary, a
 * test adjusts their public fields, and TGardien runs VerifierAuthentificationCAS on an exchange
 * built from a target path. A true result lets the request go on; a false one means the exchange
 * already holds the reply, a redirect or a message. The dictionary is a singleton, so SetUp and
 * TearDown have to bracket each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/cas/ParametresRequeteCas.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"
#include "http/espaces/TraitementRequeteDonneesUtilisateur.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/espaces/EspacesEssai.h"

namespace calvane {
namespace {

// Names match whole, so "ticketx" survives the removal of "ticket", while a bare "ticket" without
// "=" goes. The query is rebuilt on the way: "?&&a=1&" comes back as "?a=1" though it holds no
// "b", and a query left with no parameter becomes empty, without its "?".
TEST(ParametresRequeteCas, ParameterIsRemovedEverywhere) {
  struct Cas {
    const char* Requete;
    const char* Nom;
    const char* Reste;
    bool Existe;
  };
  const Cas cas[] = {
      {"?ticket=ST-1&a=2", "ticket", "?a=2", true},
      {"?ticket=ST-1", "ticket", "", false},
      {"?a=1&ticket=x&ticket=y&b", "ticket", "?a=1&b", true},
      {"?ticketx=1&ticket", "ticket", "?ticketx=1", true},
      {"?", "ticket", "", false},
      {"", "ticket", "", false},
      {"a=1?", "ticket", "?a=1", true},
      {"?&&a=1&", "b", "?a=1", true},
  };
  for (const Cas& c : cas) {
    std::string requete = c.Requete;
    EXPECT_EQ(ExisteDesParamsApresSuppressionDuParametre(requete, c.Nom), c.Existe) << c.Requete;
    EXPECT_EQ(requete, c.Reste) << c.Requete;
  }
}

// Only the CAS parameters are kept; the other getters give empty, zero or false, and their setters
// drop the value.
class TParametresENTEssai : public TObjetInterfacable, public virtual IGestionParametresENT {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresENT)

 public:
  TypeParamAuthCas GetParamAuthCas() override { return Cas; }
  void SetParamAuthCas(const TypeParamAuthCas& AParametres) override { Cas = AParametres; }
  bool GetPublicationENT() override { return false; }
  void SetPublicationENT(bool) override {}
  std::string GetPortPriveWSENT() override { return {}; }
  void SetPortPriveWSENT(const std::string&) override {}
  std::string GetAdressePubliqueWSENT() override { return {}; }
  void SetAdressePubliqueWSENT(const std::string&) override {}
  std::string GetPortPublicWSENT() override { return {}; }
  void SetPortPublicWSENT(const std::string&) override {}
  std::string GetIPEntranteENT() override { return {}; }
  void SetIPEntranteENT(const std::string&) override {}
  bool GetLogTotalENT() override { return false; }
  void SetLogTotalENT(bool) override {}
  std::string GetNomIdentifiantENT() override { return {}; }
  void SetNomIdentifiantENT(const std::string&) override {}
  TypeMotDePasseChiffre GetMotDePasseIdentifiantENT() override { return {}; }
  void SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre&) override {}
  bool GetRessourceENTPubliee(int32_t) override { return false; }
  void SetRessourceENTPubliee(int32_t, bool) override {}
  uint32_t GetTypeIdentifiantRessourceENT(int32_t) override { return 0; }
  void SetTypeIdentifiantRessourceENT(int32_t, uint32_t) override {}
  // GetParamAuthCas hands out a copy, so a test changes the settings here, and the next call sees
  // them.
  TypeParamAuthCas Cas;
};

// Tickets "ST-bon" validate as user "u1" of the pupils' space (3), "ST-double" as a second
// factor; others are refused with a message.
class TClientCasEssai : public TObjetInterfacable, public virtual IClientCas {
  CALVANE_INTERFACES(TObjetInterfacable, IClientCas)

 public:
  bool RedirigerVersServeurCasSiNecessaire(IConnexionHttp& AConnexion,
                                           const std::string&) override {
    if (!Rediriger) return false;
    AConnexion.RedirigerTemporaire("https://cas.ex/cas/login");
    return true;
  }
  bool EstUnePageDeTest(IConnexionHttp& AConnexion) override {
    return AConnexion.GetCheminSansPrefixe() == "/testcas.html";
  }
  bool TraiterRequeteTRV(IConnexionHttp& AConnexion, std::string& AIdentifiant,
                         std::string& AMessage, uint32_t& AGenreEspace, std::string&) override {
    std::string ticket = AConnexion.GetParametre("ticket");
    // Set before the ticket is looked at, so it holds for refused tickets too; UrlPageEspace of
    // the fake publication throws for any other value.
    AGenreEspace = 3;
    if (ticket == "ST-bon") {
      // The "&" and "=" must arrive escaped: the tests expect identifiant=u1%26admin%3D1, so that
      // the identifier cannot add a parameter of its own to the address.
      AIdentifiant = "u1&admin=1";
      return true;
    }
    if (ticket == "ST-double") {
      // AIdentifiant is not written here, which is why the expected address carries an empty
      // "identifiant=" before "&doubleauth=42".
      AMessage = "doubleauth=42";
      return true;
    }
    AMessage = "Ticket refusé";
    return false;
  }
  std::string UrlClientCas() override { return "https://ecole.ex/calvane"; }
  void RepondreDonneesUtilisateur(IConnexionHttp& AConnexion) override {
    AConnexion.SetTexteReponse("donnees");
  }
  bool Rediriger = false;
};

class TPublicationMrvEssai : public TObjetInterfacable,
                             public virtual IGestionPublicationServeurHttpEspacesMrv {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionPublicationServeurHttpEspaces,
                     IGestionPublicationServeurHttpEspacesMrv)

 public:
  bool GetEstPublie() override { return true; }
  TRef<IClientCas> GetClientCas() override { return Client; }
  std::string UrlPageEspace(uint32_t AGenreEspace) override {
    if (AGenreEspace != 3) throw std::runtime_error("pas de page");
    return "eleve.html";
  }
  TRef<TClientCasEssai> Client = Creer<TClientCasEssai>();
};

// Makes the inherited check callable on its own: the reply is left empty and a single connection
// token counts as valid.
class TGardien : public TTraitementRequeteTrelvix {
 public:
  void ComposerReponse(IConnexionHttp&) override {}
  bool JetonConnexionValide(const std::string& AIdentifiant) override {
    return AIdentifiant == "jeton-valide";
  }
};

class AuthentificationCasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPublication = Creer<TPublicationMrvEssai>();
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IGestionPublicationServeurHttpEspacesMrv::IID, IGestionPublicationServeurHttpEspaces::IID},
        TRef<IGestionPublicationServeurHttpEspacesMrv>(FPublication));
    FEnt = Creer<TParametresENTEssai>();
    FEnt->Cas.Corriger("", "https://ecole.ex/calvane");
    FEnt->Cas.UrlServeurCas = "https://cas.ex/cas";
    FEnt->Cas.ActiverAuth = true;
    TSingletonDictionnaireExtensions::Ajouter<IGestionParametresENT>(
        TRef<IGestionParametresENT>(FEnt));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IGestionPublicationServeurHttpEspacesMrv::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  }
  TRef<TEchangeConnexionHttp> Page(const std::string& ACible) {
    TRequeteEssai requete;
    requete.Cible = ACible;
    return EchangeEssai(requete);
  }

  // Lives from before SetUp until after TearDown, so the options and the pages of the spaces stay
  // registered throughout a test.
  TEnregistrementEspacesEssai FEnregistrement;
  TRef<TPublicationMrvEssai> FPublication;
  TRef<TParametresENTEssai> FEnt;
  TGardien FGardien;
};

// Three ways past the check: sign-on switched off, direct login together with login=true, or no
// CAS client. The value counts and not just the name, as login=vrai is refused. The last address
// has no login parameter, so it is the null client that opens the page.
TEST_F(AuthentificationCasTest, OpenWithoutSignOn) {
  auto page = Page("/eleve.html");
  FEnt->Cas.ActiverAuth = false;
  EXPECT_TRUE(FGardien.VerifierAuthentificationCAS(*page));
  FEnt->Cas.ActiverAuth = true;
  FEnt->Cas.LoginDirect = true;
  EXPECT_TRUE(FGardien.VerifierAuthentificationCAS(*Page("/eleve.html?login=true")));
  EXPECT_FALSE(FGardien.VerifierAuthentificationCAS(*Page("/eleve.html?login=vrai")));
  FPublication->Client = nullptr;
  EXPECT_TRUE(FGardien.VerifierAuthentificationCAS(*Page("/eleve.html")));
}

TEST_F(AuthentificationCasTest, TicketLeadsToTheSignedOnPage) {
  struct Cas {
    const char* Cible;
    const char* Location;  // empty: the message is the reply
    const char* Texte;
  };
  // In the first row the ticket is cut, "?a=2" remains, and the identifier is joined with "&"; in
  // the second nothing remains and it is joined with "?". The row for /testcas.html has no ticket,
  // yet gets the refusal text, because the client calls it a test page.
  const Cas cas[] = {
      {"/eleve.html?ticket=ST-bon&a=2",
       "https://ecole.ex/calvane/eleve.html?a=2&identifiant=u1%26admin%3D1", ""},
      {"/eleve.html?ticket=ST-bon",
       "https://ecole.ex/calvane/eleve.html?identifiant=u1%26admin%3D1", ""},
      {"/eleve.html?ticket=ST-double",
       "https://ecole.ex/calvane/eleve.html?identifiant=&doubleauth=42", ""},
      {"/eleve.html?ticket=ST-faux", "", "Ticket refusé"},
      {"/testcas.html", "", "Ticket refusé"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Cible);
    auto page = Page(c.Cible);
    // Even a good ticket gives false: the reply is a redirect, and the page is served when the
    // browser comes back with the identifier.
    EXPECT_FALSE(FGardien.VerifierAuthentificationCAS(*page));
    if (*c.Location) {
      EXPECT_EQ(page->GetStatut(), 302);
      EXPECT_EQ(page->GetLocation(), c.Location);
    } else {
      EXPECT_EQ(page->GetTexteReponse(), c.Texte);
    }
  }
}

TEST_F(AuthentificationCasTest, WithoutTicketTheCasServerIsAsked) {
  // The literal value doubleauth passes although JetonConnexionValide of TGardien answers false
  // for it.
  EXPECT_TRUE(FGardien.VerifierAuthentificationCAS(*Page("/eleve.html?identifiant=doubleauth")));
  EXPECT_TRUE(FGardien.VerifierAuthentificationCAS(*Page("/eleve.html?identifiant=jeton-valide")));
  // A stale token restarts the sign-on. Both identifiant and doubleauth are dropped from the
  // return address and x=3 stays; otherwise the old token would come back after the login.
  auto page = Page("/eleve.html?identifiant=perime&doubleauth=1&x=3");
  EXPECT_FALSE(FGardien.VerifierAuthentificationCAS(*page));
  EXPECT_EQ(page->GetStatut(), 302);
  EXPECT_EQ(page->GetLocation(), FEnt->Cas.GetUrlAuthServeurCas("/eleve.html?x=3"));
  auto seule = Page("/eleve.html?identifiant=perime");
  EXPECT_FALSE(FGardien.VerifierAuthentificationCAS(*seule));
  EXPECT_EQ(seule->GetLocation(), FEnt->Cas.GetUrlAuthServeurCas("/eleve.html"));
}

// With this option the decision passes to RedirigerVersServeurCasSiNecessaire of the client: the
// page opens while that returns false. A request with a jeton parameter gets through even when the
// client would redirect.
TEST_F(AuthentificationCasTest, AlternativeServerLetsTheCasClientRedirect) {
  FEnregistrement.Options->Options.insert("ActiverServeurBrisquel");
  EXPECT_TRUE(FGardien.VerifierAuthentificationCAS(*Page("/eleve.html")));
  FPublication->Client->Rediriger = true;
  EXPECT_TRUE(FGardien.VerifierAuthentificationCAS(*Page("/eleve.html?jeton=abc")));
  auto page = Page("/eleve.html");
  EXPECT_FALSE(FGardien.VerifierAuthentificationCAS(*page));
  EXPECT_EQ(page->GetLocation(), "https://cas.ex/cas/login");
}

TEST_F(AuthentificationCasTest, UserDataAndThePublicationAccessor) {
  TTraitementRequeteDonneesUtilisateur donnees;
  auto appel = Page("/donneesUtilisateur");
  donnees.ComposerReponse(*appel);
  EXPECT_EQ(appel->GetTexteReponse(), "donnees");
  FPublication->Client = nullptr;
  auto sans = Page("/donneesUtilisateur");
  donnees.ComposerReponse(*sans);
  EXPECT_EQ(sans->GetStatut(), 404);

  // The interface is a virtual base, so its address may differ from that of the object; the cast
  // compares like with like.
  EXPECT_EQ(GetGestionPublicationServeurHttpEspacesMrv().get(),
            static_cast<IGestionPublicationServeurHttpEspacesMrv*>(FPublication.get()));
  // TearDown will ask for this removal again, so SupprimerExtension has to accept an IID that is
  // already gone.
  TSingletonDictionnaireExtensions::SupprimerExtension(
      IGestionPublicationServeurHttpEspacesMrv::IID);
  EXPECT_FALSE(GetGestionPublicationServeurHttpEspacesMrv());
}

}  // namespace
}  // namespace calvane
