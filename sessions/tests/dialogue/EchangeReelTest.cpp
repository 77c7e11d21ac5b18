/*
 * Exercises a running HTTP listener over loopback with a scripted client: opening a session,
 * enciphered calls, order numbers, journal lines, polling and a full session table. The fixture
 * wires the session analyser, the routes and the listener together. Tests hand their client code
 * to AvecClient, which runs it on a second thread while the main thread turns the loop that
 * answers it. Ouvrir comes before any Appeler on a client, and Appeler then keeps that client's
 * counter in step with the session.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <boost/json.hpp>
#include <regex>
#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/echanges/EchangeConnexionHttp.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"
#include "http/espaces/SessionErreur.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/espaces/TraitementRequetePolling.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "sessions/tests/SessionsEssai.h"

namespace calvane {
namespace {

class TPublicationEssai : public TObjetInterfacable,
                          public virtual IGestionPublicationServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionPublicationServeurHttpEspaces)

 public:
  bool GetEstPublie() override { return true; }
};

// The page of a space: opens a session and gives its number, or the page error.
class TTraitementPageEssai : public TTraitementRequeteHttp {
 public:
  // The analyser is held by reference and must outlive this handler. In the fixture, FAnalyse is
  // declared before FAiguilleur, so it is released after it.
  explicit TTraitementPageEssai(TAnalyseRequeteXML& AAnalyse) : FAnalyse(AAnalyse) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    // A zero from CreerSession means no session was given, and the body is then the error text
    // instead of a number. Ouvrir passes that body to std::stoul, which throws on such text.
    uint32_t numero = FAnalyse.CreerSession(AConnexion, TypeGenreEspace::Espace_Eleve);
    AConnexion.SetTexteReponse(
        numero ? std::to_string(numero)
               : TSessionErreur::Message(
                     TypeHttpErreurRequete::HttpErreurRequete_ToutesLesSessionsOccupees));
  }

 private:
  TAnalyseRequeteXML& FAnalyse;
};

// The browser against the real listener on a free port: its requests run on a thread of
// their own while this (main) thread runs the loop that serves them.
class EchangeReelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPublication = Creer<TPublicationEssai>();
    TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspaces>(FPublication);
    FOptions.ActiverPolling = true;
    FAnalyse =
        Creer<TAnalyseRequeteXML>(nullptr, FOptions, &CleRsaEssai(), TEtapesSessions::Simples());
    FAnalyse->SetGestionnaireRequetes(Creer<TGestionnaireEssai>());
    FAiguilleur = Creer<TAiguilleurHttp>();
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/eleve.html",
                             std::make_unique<TTraitementPageEssai>(*FAnalyse));
    FAiguilleur->AjouterFiltre(
        std::make_unique<TFiltreRequeteAppelFonction>(TypeGenreRequeteHttp::GRH_Post),
        std::make_unique<TTraitementRequeteAppelFonction>(FAnalyse));
    // The lambda reads FPollingActif when it is called, so a test can switch polling off after the
    // listener has started.
    FAiguilleur->AjouterFiltre(
        std::make_unique<TFiltreRequetePolling>(TypeGenreRequeteHttp::GRH_Post),
        std::make_unique<TTraitementRequetePolling>(FAnalyse, [this] { return FPollingActif; }));
    // The listener receives plain addresses of fixture members, so these must exist before it and
    // stay until it is gone. Port 0 lets the system choose, hence the later read of PortEcoute.
    FServeur = std::make_unique<TServeurConnexionHttp>("http://+:0/", &FJournaux, &FCompresseurs,
                                                       FAiguilleur.get(), &FBoucle);
    FServeur->SetActif(true);
    // A failed assertion here skips the test body, but TearDown still runs.
    ASSERT_TRUE(FServeur->GetActif());
    FPort = FServeur->PortEcoute();
  }

  void TearDown() override {
    // The listener goes first, so it is gone before the extension and the members it points to.
    FServeur.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IGestionPublicationServeurHttpEspaces::IID);
  }

  // Runs AClient on its own thread and serves its requests here, for up to 60 seconds. An
  // exception that left the thread function would end the whole process, so its text is kept and
  // reported as a test failure after the join.
  void AvecClient(const std::function<void()>& AClient) {
    std::atomic<bool> fini = false;
    std::string erreur;
    std::thread client([&] {
      try {
        AClient();
      } catch (const std::exception& erreurLevee) {
        erreur = erreurLevee.what();
      }
      fini = true;
      // The empty task gives the loop one more event, so a waiting TraiterUnEvenement(true)
      // returns and the condition is tested again. fini is set first so that this test finds it
      // true.
      FBoucle.Poster([] {});
    });
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fini && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnEvenement(true);
    // The thread uses fini and erreur by reference, so it must be joined before erreur is read and
    // before these locals disappear.
    client.join();
    EXPECT_EQ(erreur, "");
  }

  // Makes a new client connection for each request. Content-Length is the byte count of ACorps,
  // and is 0 for a GET without a body.
  TReponseClientHttp Requete(const std::string& AVerbe, const std::string& AChemin,
                             const std::string& ACorps = {}) {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut(AVerbe + " " + AChemin +
                       " HTTP/1.1\r\nHost: h\r\nContent-Type: application/json\r\n"
                       "Content-Length: " +
                       std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps);
    return client.LireReponse();
  }

  // One call as the browser makes it; the reply data, or {"Erreur": code}.
  boost::json::object Appeler(TClientEssai& AClient, const std::string& ANom,
                              const boost::json::object& ADonnees, std::string ACorps = {},
                              std::string AChemin = {}) {
    // An empty body or path means "build it from the client's state". A caller passes its own to
    // send something that does not match that state, such as a replayed body.
    if (ACorps.empty()) ACorps = AClient.Corps(ANom, ADonnees, AClient.Cle);
    if (AChemin.empty()) AChemin = AClient.Chemin(AClient.Cle);
    TReponseClientHttp reponse = Requete("POST", AChemin, ACorps);
    boost::json::object resultat;
    // Both failure returns leave Compteur unchanged, so the next call from this client reuses the
    // same number.
    if (reponse.Statut != 200) {
      resultat["Statut"] = reponse.Statut;
      return resultat;
    }
    boost::json::object racine = boost::json::parse(reponse.Corps).as_object();
    if (racine.contains("Erreur")) {
      resultat["Erreur"] = racine["Erreur"].at("G");
      return resultat;
    }
    std::string ordre = TClientEssai::Dechiffrer(std::string(racine["numeroOrdre"].as_string()),
                                                 AClient.Cle, AClient.Vecteur);
    // A call and its reply use two successive numbers: with Compteur at 5, the reply must carry 6
    // and the next call uses 7. A mismatch throws, which AvecClient turns into a failure.
    if (ordre != std::to_string(AClient.Compteur + 1)) throw std::runtime_error("order " + ordre);
    AClient.Compteur += 2;
    return boost::json::parse(
               TClientEssai::Dechiffrer(std::string(racine["donneesSec"].as_string()), AClient.Cle,
                                        AClient.Vecteur, true))
        .as_object();
  }

  // Opens a session from the page and makes its first call: that call's reply.
  boost::json::object Ouvrir(TClientEssai& AClient) {
    AClient.Session = static_cast<uint32_t>(std::stoul(Requete("GET", "/eleve.html").Corps));
    boost::json::object premier;
    premier["Uuid"] = UuidEssai("VecteurNavigateu");
    // The body and path are built before Vecteur is set, while Appeler deciphers the reply with it
    // set. Setting it earlier would change the state from which this first request is made.
    std::string corps = AClient.Corps("FonctionParametres", premier, "");
    std::string chemin = AClient.Chemin("");
    AClient.Vecteur = "VecteurNavigateu";
    return Appeler(AClient, "FonctionParametres", premier, corps, chemin);
  }

  TBouclePrincipale FBoucle;
  TRef<TPublicationEssai> FPublication;
  TOptionsDialogueHttp FOptions;
  TRef<TAnalyseRequeteXML> FAnalyse;
  TRef<TAiguilleurHttp> FAiguilleur;
  TGestionnaireJournauxHttp FJournaux;
  TGestionnaireCompresseursHttp FCompresseurs;
  std::unique_ptr<TServeurConnexionHttp> FServeur;
  uint16_t FPort = 0;
  // Changed by the main thread between two AvecClient runs, when no client thread exists.
  bool FPollingActif = true;
};

TEST_F(EchangeReelTest, ScriptedBrowserThroughTheListener) {
  AvecClient([&] {
    TClientEssai client;
    boost::json::object reponse = Ouvrir(client);
    EXPECT_EQ(TClientEssai::Reponse(reponse)["Espace"], "essai") << boost::json::serialize(reponse);

    boost::json::object donnees;
    donnees["texte"] = std::string(3000, 'z');
    EXPECT_EQ(TClientEssai::Reponse(Appeler(client, "Echo", donnees))["Echo"]
                  .at("texte")
                  .as_string()
                  .size(),
              3000u);

    // A stranger's wrong order number in the URL is refused; the session lives on.
    TClientEssai pirate = client;
    // The copy has its own counter, so moving it one call ahead leaves the real client's numbers
    // intact.
    pirate.Compteur += 2;
    EXPECT_EQ(Appeler(pirate, "Echo", {})["Statut"], 403);
    Appeler(client, "Echo", {});

    // Appeler deciphers this reply with the old key before the new one replaces it. The Echo that
    // follows shows that both sides have changed over.
    client.Cle = std::string(
        TClientEssai::Reponse(Appeler(client, "Authentification", {}))["Cle"].as_string());
    EXPECT_EQ(client.Cle.size(), 16u);
    EXPECT_TRUE(TClientEssai::Reponse(Appeler(client, "Echo", donnees)).contains("Echo"));

    // The same call replayed: the URL's number is good, the body's is old.
    TClientEssai rejeu = client;
    // Going back by 2 gives the number of the last accepted call: if the client is at 9, the body
    // carries 7 while the path built by Appeler carries 9.
    rejeu.Compteur -= 2;
    std::string vieux = rejeu.Corps("Echo", {}, rejeu.Cle);
    EXPECT_EQ(Appeler(client, "Echo", {}, vieux)["Erreur"], 15);
    // The refused replay did not advance the counter, yet this correctly numbered call also gets
    // an error: the session no longer answers normally.
    EXPECT_EQ(Appeler(client, "Echo", {})["Erreur"], 10);
  });
}

// The listener makes the enciphered replies; their encipher lines still come out on the main
// thread, each once, after the decipher line of the same call and before the next call's.
TEST_F(EchangeReelTest, EachCallWritesItsTwoCipherTimesInTheOrderOfTheCalls) {
  TRef<TJournalLignesEssai> journal = Creer<TJournalLignesEssai>("Performance");
  TClientEssai client;
  AvecClient([&] { Ouvrir(client); });
  // The encipher line of the last reply was posted before the reply was written.
  while (FBoucle.TraiterUnEvenement(false)) {
  }
  // Drops the lines left by the opening, so that only the three calls below are counted.
  journal->Lignes.clear();
  const std::vector<std::string> noms = {"Echo", "Authentification", "Echo"};
  AvecClient([&] {
    boost::json::object donnees;
    donnees["texte"] = std::string(500, 'e');
    for (const std::string& nom : noms) {
      boost::json::object reponse = TClientEssai::Reponse(Appeler(client, nom, donnees));
      // A reply that brings a key must change the client before the next turn of the loop, which
      // enciphers with it.
      if (const boost::json::value* cle = reponse.if_contains("Cle"))
        client.Cle = std::string(cle->as_string());
    }
  });
  // AvecClient can return while posted journal lines are still waiting, so the loop is emptied
  // before counting.
  while (FBoucle.TraiterUnEvenement(false)) {
  }
  // Three calls give six lines: 0 and 1 for the first Echo, 2 and 3 for Authentification, 4 and 5
  // for the last Echo. The assertion stops the test before a missing line could be indexed.
  ASSERT_EQ(journal->Lignes.size(), 2 * noms.size());
  for (size_t indice = 0; indice < noms.size(); ++indice) {
    EXPECT_TRUE(journal->Lignes[2 * indice].starts_with(noms[indice] + "  - Déchiffrer - "))
        << indice << journal->Lignes[2 * indice];
    // The whole line must match, and both sizes must start with a non-zero digit, so a size of 0
    // fails.
    EXPECT_TRUE(std::regex_match(journal->Lignes[2 * indice + 1],
                                 std::regex(noms[indice] + " - Chiffrer - Total = .* - [1-9][0-9]* "
                                                           "--> [1-9][0-9]* octets")))
        << indice << journal->Lignes[2 * indice + 1];
  }
}

TEST_F(EchangeReelTest, PollingAndAFullTable) {
  uint32_t numero = 0;
  AvecClient(
      [&] { numero = static_cast<uint32_t>(std::stoul(Requete("GET", "/eleve.html").Corps)); });
  // Queued on the main thread between two client runs, so the notification is already there when
  // the polling request arrives.
  FAnalyse->TrouverSession(numero)->Parametres().FPolling->Notification("Essai", true);
  AvecClient([&] {
    boost::json::object corps;
    corps["session"] = numero;
    // This session has only had its page fetched, without the first call made by Ouvrir, so the
    // polling request is put together by hand.
    corps["numeroOrdre"] = TClientEssai::Chiffrer("1", "", "");
    TReponseClientHttp reponse = Requete("POST", "/polling", boost::json::serialize(corps));
    EXPECT_EQ(reponse.Statut, 200);
    boost::json::object racine = boost::json::parse(reponse.Corps).as_object();
    EXPECT_EQ(TClientEssai::Dechiffrer(std::string(racine["donneesSec"].as_string()), "", "", true),
              R"({"T":[{"T":"Essai","C":true}]})");
  });
  FPollingActif = false;
  AvecClient([&] { EXPECT_EQ(Requete("POST", "/polling", "{}").Statut, 403); });

  TRef<TAnalyseRequeteXML> analyse = FAnalyse;
  // Fills the remaining places directly, without going through the listener. The session opened
  // above already counts. The assertion in the loop matters: if CreerSession kept returning 0, the
  // count might never reach the limit.
  while (analyse->NombreSessions() < TAnalyseRequeteXML::KNombreMaxSessions) {
    TRef<TEchangeConnexionHttp> connexion = Creer<TEchangeConnexionHttp>();
    auto requete = std::make_unique<TRequeteHttpApi>();
    requete->Verbe = "GET";
    requete->Cible = "/eleve.html";
    requete->UrlComplete = "http://hote/eleve.html";
    connexion->SetRequete(std::move(requete));
    connexion->DecoderRequete();
    ASSERT_NE(analyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 0u);
  }
  // With the table full, the page handler takes its zero branch, and the error text comes back as
  // the body.
  AvecClient([&] {
    EXPECT_EQ(Requete("GET", "/eleve.html").Corps,
              "Toutes les sessions utilisateurs sont occupées");
  });
}

}  // namespace
}  // namespace calvane
