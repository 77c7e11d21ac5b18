/*
 * Drives the console's HTTP host through real loopback sockets and checks which requests it
 * answers and with what. The fixture registers an in-memory settings component in the process-wide
 * extension dictionary, and a test sets its fields, builds the host with CreerHote, calls Start
 * and then sends raw requests through Requete. The host runs on the test's own event loop, so it
 * answers only while the test thread pumps that loop, and the blocking client therefore needs a
 * second thread. The last test calls the rich client handler directly, without host or socket.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/AdministrationHttpCalvaneServeurHttp.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "http/console/I_GestionParametresServiceWebAdmin.h"
#include "http/console/TraitementRequeteInstallClientRiche.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/PersistanceMemoire.h"
#include "http/tests/espaces/EspacesEssai.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Settings held in plain fields so that a test can change them directly. Port starts empty, which
// stands for no stored port, and Administrable starts true so that only the test of the refusal
// has to touch it.
class TParametresWebEssai : public TObjetInterfacable,
                            public virtual IGestionParametresServiceWebAdmin {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)

 public:
  void GetPortTcp(std::string& APort) override { APort = Port; }
  void SetPortTcp(const std::string& APort) override { Port = APort; }
  bool GetAdministrable() override { return Administrable; }
  void SetAdministrable(bool AValeur) override { Administrable = AValeur; }
  std::string Port;
  bool Administrable = true;
};

class AdministrationHttp : public ::testing::Test {
 protected:
  // The process identifier in the folder name keeps test programs running at the same time out of
  // each other's files. The WSDL resource is registered here under the same name that CreerHote
  // later hands to the host.
  AdministrationHttp()
      : FDossier(fs::temp_directory_path() /
                 ("calvane-console-" + std::to_string(IdentifiantProcessus()))),
        FParametresWeb(Creer<TParametresWebEssai>()) {
    fs::create_directories(FDossier);
    TSingletonDictionnaireExtensions::Ajouter<IGestionParametresServiceWebAdmin>(FParametresWeb);
    EnregistrerRessourceWsdlConsole("WsdlAdminServeurHttpEssai");
  }
  // The order matters: the host goes first, while its folder, its settings component and the loop
  // it points to still exist. The dictionary outlives the test, so an entry left in it would be
  // seen by the next one.
  ~AdministrationHttp() override {
    FHote.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
    fs::remove_all(FDossier);
  }

  // Can be called again within a test. The new host is constructed before the assignment destroys
  // the old one, so a test that needs the old port released must reset FHote itself first. The
  // messages the host passes to its stop callback are collected in FArrets as "message - detail".
  void CreerHote(const std::string& APortRedirection = "0",
                 TRef<IDeclarationFichiersConsole> ADeclarations = nullptr) {
    const std::string dossier = FDossier.string() + "/";
    FHote = std::make_unique<TAdministrationHttpCalvaneServeurHttp>(
        &FBoucle, "/calvane/administration/serveurhttp",
        [this](const std::string& AMessage, const std::string& ADetail) {
          FArrets.push_back(AMessage + " - " + ADetail);
        },
        dossier + "ICS\\.txt", dossier + "Traces\\.txt", dossier + "Evenements\\.log",
        "AdminServeurHttp.wsdl", "WsdlAdminServeurHttpEssai", nullptr, std::move(ADeclarations),
        Creer<TPersistanceMemoire>(), APortRedirection);
    FHote->Construire();
  }

  // Sends raw text from a client thread while the test thread pumps the loop that serves it.
  // Reading the reply on the test thread would deadlock, because nobody would be left to run the
  // server.
  TReponseClientHttp Requete(uint16_t APort, const std::string& ATexte) {
    TReponseClientHttp reponse;
    std::atomic<bool> fini = false;
    std::string erreur;
    std::thread client([&] {
      try {
        TClientHttpSimple connexion("127.0.0.1", APort);
        connexion.EnvoyerBrut(ATexte);
        reponse = connexion.LireReponse();
      } catch (const std::exception& exception) {
        // An exception leaving a thread function ends the whole program, so it is kept as text and
        // reported after the join. The join also makes it correct to read erreur and reponse here
        // without a lock.
        erreur = exception.what();
      }
      fini = true;
      // Gives the loop an event after fini is set. Without it the pumping thread could stay in its
      // waiting call with nothing left to wake it.
      FBoucle.Poster([] {});
    });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fini && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnEvenement(true);
    client.join();
    EXPECT_EQ(erreur, "");
    return reponse;
  }

  // Handles up to twenty pending events without waiting for new ones, so that a late stop message
  // has the chance to reach FArrets before a test looks at it.
  void Pomper() {
    for (int i = 0; i < 20; ++i) FBoucle.TraiterUnEvenement(false);
  }

  fs::path FDossier;
  TBouclePrincipale FBoucle;
  TRef<TParametresWebEssai> FParametresWeb;
  // Members are destroyed in reverse order, so FArrets would go before the host whose callback
  // writes to it. The reset in the fixture's destructor avoids that.
  std::unique_ptr<TAdministrationHttpCalvaneServeurHttp> FHote;
  std::vector<std::string> FArrets;
};

TEST_F(AdministrationHttp, WithoutAdministrableNothingListens) {
  FParametresWeb->Administrable = false;
  CreerHote();
  FHote->Start(false, "80");
  EXPECT_FALSE(FHote->Demarre());
  EXPECT_EQ(FHote->Serveur(), nullptr);
  EXPECT_EQ(FHote->ServeurRedirection(), nullptr);
}

// "0" is a stored value like any other and wins over the 8123 given to Start. The URL prefix keeps
// the configured 0, while the port the system really chose is read from PortEcoute, as the other
// tests do.
TEST_F(AdministrationHttp, AStoredPortBeatsTheCommandLine) {
  FParametresWeb->Port = "0";
  CreerHote();
  FHote->Start(false, "80", "8123");
  EXPECT_EQ(FHote->PrefixeUrl(), "http://+:0/calvane/administration/serveurhttp/");
  ASSERT_NE(FHote->Serveur(), nullptr);
  EXPECT_TRUE(FHote->Serveur()->GetActif());
}

// The POST goes to a port's path and is matched to its operation by the SOAPAction header. In the
// WSDL the service address is built from the request's Host header, port included, so a client
// that came through console.test:8080 is sent back there and not to the listening port.
// ParamClient.pccvn is answered 200 with an empty body, as this fixture registers no rich client
// settings.
TEST_F(AdministrationHttp, AnswersSoapOnAnyPostAndTheWsdlWithItsHost) {
  FParametresWeb->Port = "0";
  CreerHote();
  FHote->Start(false, "80");
  ASSERT_NE(FHote->Serveur(), nullptr);
  const uint16_t port = FHote->Serveur()->PortEcoute();
  const std::string enveloppe =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<GetNbrSaisiesEnAttente/></e:Body></e:Envelope>";
  const TReponseClientHttp soap = Requete(
      port,
      "POST /calvane/administration/serveurhttp/EtatServeurHttp HTTP/1.1\r\nHost: h\r\n"
      "SOAPAction: \"urn:CvSvcAdminServeurHttp-PortEtatServeurHttp#GetNbrSaisiesEnAttente\"\r\n"
      "Content-Type: text/xml\r\nContent-Length: " +
          std::to_string(enveloppe.size()) + "\r\n\r\n" + enveloppe);
  EXPECT_EQ(soap.Statut, 200);
  EXPECT_NE(soap.Corps.find("<return xsi:type=\"xsd:unsignedInt\">0</return>"), std::string::npos)
      << soap.Corps;
  const TReponseClientHttp wsdl =
      Requete(port,
              "GET /calvane/administration/serveurhttp/AdminServeurHttp.wsdl HTTP/1.1\r\n"
              "Host: console.test:8080\r\n\r\n");
  EXPECT_EQ(wsdl.Statut, 200);
  EXPECT_NE(wsdl.Corps.find("location=\"http://console.test:8080/EtatServeurHttp\""),
            std::string::npos);
  const TReponseClientHttp parametres = Requete(
      port,
      "GET /calvane/administration/serveurhttp/ParamClient.pccvn HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(parametres.Statut, 200);
  EXPECT_EQ(parametres.Corps, "");
}

TEST_F(AdministrationHttp, ARedirectionPortThatCannotBeBoundLeavesTheConsoleRunning) {
  FParametresWeb->Port = "0";
  // The console's own port is taken first, so the redirection listener cannot have it.
  CreerHote("0");
  FHote->Start(false, "80");
  ASSERT_NE(FHote->Serveur(), nullptr);
  const std::string pris = std::to_string(FHote->Serveur()->PortEcoute());
  // Releases the port just learnt. The second host then gets the same number for the console and
  // for the redirection; only one of them can have it, and the console has to win without a stop
  // being reported.
  FHote.reset();
  CreerHote(pris);
  FParametresWeb->Port = pris;
  FHote->Start(false, "80");
  Pomper();
  ASSERT_NE(FHote->Serveur(), nullptr);
  EXPECT_TRUE(FHote->Serveur()->GetActif());
  EXPECT_TRUE(FArrets.empty());
}

// A handler that answers a fixed text.
class TTraitementTexte : public TTraitementRequeteHttp {
 public:
  explicit TTraitementTexte(std::string ATexte) : FTexte(std::move(ATexte)) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override { AConnexion.SetTexteReponse(FTexte); }

 private:
  std::string FTexte;
};

// Looks only at the end of the path, so the translations are found under any space folder, such as
// E_0_C_12/.
class TFiltreTraductionsEssai : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreTraductionsEssai() : TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp::GRH_Get) {}
  bool EstConcernePar(const std::string& AChemin) override {
    return AChemin.ends_with("/traductions.js");
  }
};

// The console's declarations: its pages, its translations and its published files.
class TDeclarationsConsoleEssai : public TPublicationEspacesEssai,
                                  public virtual IDeclarationFichiersConsole {
  CALVANE_INTERFACES(TPublicationEspacesEssai, IDeclarationFichiersConsole)

 public:
  bool ExisteFichiersIncorrects(std::string&) override { return false; }
  bool CreerTraitementTraductions(std::unique_ptr<TFiltreTraitementRequeteHttp>& AFiltre,
                                  std::unique_ptr<TTraitementRequeteHttp>& ATraitement) override {
    AFiltre = std::make_unique<TFiltreTraductionsEssai>();
    ATraitement = std::make_unique<TTraitementTexte>("TRADUCTIONS");
    return true;
  }
  // Each handler answers its own fixed word, so the body alone tells which route was taken.
  std::unique_ptr<TTraitementRequeteHttp> CreerTraitementFichiersPublies() override {
    return std::make_unique<TTraitementTexte>("PUBLIE");
  }
};

struct CasRoute {
  const char* Chemin;
  const char* Debut;  // the start of the answer
};

// AdministrationHttp already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class RoutesConsole : public AdministrationHttp, public ::testing::WithParamInterface<CasRoute> {};

TEST_P(RoutesConsole, GetsGoToThePageTheTranslationsOrThePublishedFiles) {
  FParametresWeb->Port = "0";
  CreerHote("0", Creer<TDeclarationsConsoleEssai>());
  FHote->Start(false, "80");
  ASSERT_NE(FHote->Serveur(), nullptr);
  const TReponseClientHttp reponse = Requete(
      FHote->Serveur()->PortEcoute(), std::string("GET /calvane/administration/serveurhttp/") +
                                          GetParam().Chemin + " HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Corps.substr(0, std::string(GetParam().Debut).size()), GetParam().Debut)
      << reponse.Corps;
}

// index2.html checks that the page is matched by its exact name: it falls through to the published
// files, whereas index.html is still recognised with a query string behind it.
INSTANTIATE_TEST_SUITE_P(
    Cas, RoutesConsole,
    ::testing::Values(CasRoute{"index.html?profil=Direction", "<!DOCTYPE>\r\n<html lang=\"fr\""},
                      CasRoute{"E_0_C_12/traductions.js", "TRADUCTIONS"},
                      CasRoute{"js/main.js", "PUBLIE"}, CasRoute{"index2.html", "PUBLIE"}));

// Only the address can vary; it starts empty, while the name and the port are fixed.
class TClientRicheEssai : public TObjetInterfacable,
                          public virtual IParametresConnexionClientRiche {
  CALVANE_INTERFACES(TObjetInterfacable, IParametresConnexionClientRiche)

 public:
  std::string GetDesignation() override { return "Calvane Serveur"; }
  void SetDesignation(const std::string&) override {}
  std::string GetAdresseExterne() override { return Adresse; }
  void SetAdresseExterne(const std::string&) override {}
  std::string GetPortExterne() override { return "49300"; }
  void SetPortExterne(const std::string&) override {}
  std::string Adresse;
};

// One handler serves both exchanges, so the address set between them must be read at each request.
// Without an address the text is empty but the content type is still set. This test has no
// fixture, so it removes its dictionary entry itself.
TEST(TraitementRequeteInstallClientRiche, AnswersTheServerLineOnlyWithAddressAndPort) {
  TRef<TClientRicheEssai> client = Creer<TClientRicheEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IParametresConnexionClientRiche>(client);
  TTraitementRequeteInstallClientRiche traitement;
  TRef<TEchangeConnexionHttp> sansAdresse = EchangeEssai(TRequeteEssai());
  traitement.ComposerReponse(*sansAdresse);
  EXPECT_EQ(sansAdresse->GetTexteReponse(), "");
  EXPECT_EQ(sansAdresse->GetContentType(), "application/binary");
  client->Adresse = "ecole.test";
  TRef<TEchangeConnexionHttp> complet = EchangeEssai(TRequeteEssai());
  traitement.ComposerReponse(*complet);
  EXPECT_EQ(complet->GetTexteReponse(), "Serveur=Calvane Serveur:ecole.test:49300");
  TSingletonDictionnaireExtensions::SupprimerExtension(IParametresConnexionClientRiche::IID);
}

}  // namespace
}  // namespace calvane
