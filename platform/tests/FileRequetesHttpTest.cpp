#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/httpapi/FileRequetesHttp.h"
#include "platform/tests/PrisesDuProcessusEssai.h"

namespace calvane {
namespace {

using namespace std::chrono_literals;

// A listener on a free port of this machine and the main-thread side of its calls.
class FileRequetesHttpTest : public ::testing::Test {
 protected:
  void Ouvrir(TReglagesFileRequetesHttp AReglages = {}) {
    FFile = std::make_unique<TFileRequetesHttp>(AReglages, [this] {
      std::lock_guard<std::mutex> verrou(FVerrou);
      ++FReveils;
      FCondition.notify_all();
    });
    FFile->AjouterUrl("http://+:0/");
    FPort = FFile->PortDuPrefixe("http://+:0/");
    FFile->Demarrer();
  }
  void TearDown() override {
    if (FFile) FFile->Arreter();
  }

  // Waits for the next call of the listener (fails the test after 10 s).
  TAppelHttpApi Attendre() {
    auto limite = std::chrono::steady_clock::now() + 10s;
    while (true) {
      if (FAppels.empty()) {
        for (auto& appel : FFile->RecupererAppels()) FAppels.push_back(std::move(appel));
      }
      if (!FAppels.empty()) {
        TAppelHttpApi appel = std::move(FAppels.front());
        FAppels.erase(FAppels.begin());
        return appel;
      }
      if (std::chrono::steady_clock::now() > limite) {
        ADD_FAILURE() << "aucun appel du thread d'écoute";
        return {};
      }
      std::unique_lock<std::mutex> verrou(FVerrou);
      FCondition.wait_for(verrou, 20ms);
    }
  }

  // True when the listener hands over no call before that of a request sent now
  // on a connection of its own, to ACible: the calls come in the order that the
  // listening thread made them.
  bool AucunAppel(const std::string& ACible = "/temoin") {
    TClientHttpSimple temoin("127.0.0.1", FPort);
    temoin.EnvoyerBrut("GET " + ACible + " HTTP/1.1\r\nHost: h\r\n\r\n");
    const TAppelHttpApi appel = Attendre();
    if (!appel.Requete) return false;
    EXPECT_EQ(appel.Requete->Cible, ACible) << "an earlier call came first";
    FFile->EnvoyerReponse(appel.IdRequete, Reponse(204, "No Content", ""));
    EXPECT_EQ(temoin.LireReponse().Statut, 204);
    return appel.Requete->Cible == ACible;
  }

  // A listener of one loop, the workshop beside it.
  void OuvrirUneBoucle() {
    TReglagesFileRequetesHttp reglages;
    reglages.FilsEcoute = 1;
    Ouvrir(reglages);
  }

  // The connection goes on: its next request is handed over and answered.
  void ReponseSuivante(TClientHttpSimple& AClient) {
    AClient.EnvoyerBrut("GET /ensuite HTTP/1.1\r\nHost: h\r\n\r\n");
    const TAppelHttpApi appel = Attendre();
    ASSERT_TRUE(appel.Requete);
    EXPECT_EQ(appel.Requete->Cible, "/ensuite");
    FFile->EnvoyerReponse(appel.IdRequete, Reponse(200, "OK", "ensuite"));
    EXPECT_EQ(AClient.LireReponse().Corps, "ensuite");
  }

  static TReponseHttpApi Reponse(uint16_t AStatut, std::string ARaison, std::string ACorps) {
    TReponseHttpApi reponse;
    reponse.Statut = AStatut;
    reponse.Raison = std::move(ARaison);
    reponse.Corps = std::move(ACorps);
    return reponse;
  }

  std::unique_ptr<TFileRequetesHttp> FFile;
  uint16_t FPort = 0;
  std::mutex FVerrou;
  std::condition_variable FCondition;
  int FReveils = 0;
  std::vector<TAppelHttpApi> FAppels;
};

TEST_F(FileRequetesHttpTest, HandsHeadersOverAndSendsTheReplyOnAKeptAliveConnection) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  for (int tour = 0; tour < 2; ++tour) {
    client.EnvoyerBrut("GET /page?x=1 HTTP/1.1\r\nHost: exemple:80\r\nX-Essai: a\r\n\r\n");
    TAppelHttpApi appel = Attendre();
    ASSERT_EQ(appel.Genre, TAppelHttpApi::TypeGenre::EntetesRecues);
    ASSERT_TRUE(appel.Requete);
    EXPECT_EQ(appel.Requete->Verbe, "GET");
    EXPECT_TRUE(appel.Requete->SansCorps);
    EXPECT_EQ(appel.Requete->Cible, "/page?x=1");
    EXPECT_EQ(appel.Requete->UrlComplete, "http://exemple:" + std::to_string(FPort) + "/page?x=1");
    EXPECT_EQ(appel.Requete->AdresseDistante, "127.0.0.1");
    EXPECT_TRUE(appel.Requete->DistanteIPv4);
    EXPECT_EQ(appel.Requete->PortLocal, std::to_string(FPort));
    EXPECT_EQ(appel.Requete->Entetes.back(), (std::pair<std::string, std::string>{"X-Essai", "a"}));
    FFile->EnvoyerReponse(appel.IdRequete, Reponse(299, "Raison A Moi", "corps"));
    TReponseClientHttp reponse = client.LireReponse();
    EXPECT_EQ(reponse.Statut, 299);
    EXPECT_EQ(reponse.Raison, "Raison A Moi");
    EXPECT_EQ(reponse.Corps, "corps");
    EXPECT_EQ(reponse.Entete("Content-Length"), "5");
  }
}

// A reply's last partial segment must not wait for the client to acknowledge the ones before
// it (which a client may delay by 40 ms): every reply above one segment would stall.
TEST_F(FileRequetesHttpTest, AcceptedConnectionsSendWithoutWaitingForAcknowledgements) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("GET /page HTTP/1.1\r\nHost: h\r\n\r\n");
  const TAppelHttpApi appel = Attendre();
  ASSERT_TRUE(appel.Requete);
  const int prise = essai::PriseAccepteeSurLePort(
      FPort, static_cast<uint16_t>(std::stoi(appel.Requete->PortDistant)));
  ASSERT_GE(prise, 0);
  EXPECT_TRUE(essai::EnvoieSansAttendre(prise));
  FFile->EnvoyerReponse(appel.IdRequete, Reponse(204, "No Content", ""));
  EXPECT_EQ(client.LireReponse().Statut, 204);
}

TEST_F(FileRequetesHttpTest, ClientOfTheIPv6LoopbackIsReportedAsIPv6) {
  Ouvrir();
  TClientHttpSimple client("::1", FPort);
  client.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  ASSERT_TRUE(appel.Requete);
  EXPECT_EQ(appel.Requete->AdresseDistante, "::1");
  EXPECT_FALSE(appel.Requete->DistanteIPv4);
  EXPECT_EQ(appel.Requete->UrlComplete.rfind("http://h:", 0), 0u);
}

TEST_F(FileRequetesHttpTest, RequestsOutsideEveryPrefixGet404FromTheListener) {
  FFile = std::make_unique<TFileRequetesHttp>(TReglagesFileRequetesHttp{}, [] {});
  FFile->AjouterUrl("http://+:0/admin/");
  FPort = FFile->PortDuPrefixe("http://+:0/admin/");
  FFile->Demarrer();
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("GET /autre HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(client.LireReponse().Statut, 404);
  // The connection stays usable after a refusal of a request without body.
  client.EnvoyerBrut("GET /administration HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(client.LireReponse().Statut, 404);
  EXPECT_TRUE(AucunAppel("/admin/temoin"));
}

TEST_F(FileRequetesHttpTest, LongestPathWinsAndTheBarePrefixPathMatches) {
  FFile = std::make_unique<TFileRequetesHttp>(TReglagesFileRequetesHttp{}, [] {});
  FFile->AjouterUrl("http://+:0/");
  FPort = FFile->PortDuPrefixe("http://+:0/");
  std::string prefixeCourt = "http://+:" + std::to_string(FPort) + "/a/";
  std::string prefixeLong = "http://+:" + std::to_string(FPort) + "/a/b/";
  FFile->AjouterUrl(prefixeLong);
  FFile->AjouterUrl(prefixeCourt);
  FFile->Demarrer();
  struct {
    const char* Cible;
    std::string Attendu;
  } cas[] = {{"/a/b/c", prefixeLong},
             {"/A/B/", prefixeLong},
             {"/a/b", prefixeLong},
             {"/a/x", prefixeCourt},
             {"/x", "http://+:0/"}};
  TClientHttpSimple client("127.0.0.1", FPort);
  for (const auto& c : cas) {
    client.EnvoyerBrut(std::string("GET ") + c.Cible + " HTTP/1.1\r\nHost: h\r\n\r\n");
    TAppelHttpApi appel = Attendre();
    ASSERT_TRUE(appel.Requete) << c.Cible;
    EXPECT_EQ(appel.Requete->PrefixeUrl, c.Attendu) << c.Cible;
    FFile->EnvoyerReponse(appel.IdRequete, Reponse(200, "OK", ""));
    client.LireReponse();
  }
}

TEST_F(FileRequetesHttpTest, RefusesADuplicatePrefixAndTheOtherSchemeOnATakenPort) {
  Ouvrir();
  std::string prefixe = "http://+:" + std::to_string(FPort) + "/x/";
  FFile->AjouterUrl(prefixe);
  try {
    FFile->AjouterUrl("HTTP://+:" + std::to_string(FPort) + "/X/");
    ADD_FAILURE() << "doublon accepté";
  } catch (const EFileRequetesHttp& AErreur) {
    EXPECT_EQ(AErreur.Code(), C_CodeDejaExistant);
  }
  try {
    FFile->AjouterUrl("https://+:" + std::to_string(FPort) + "/y/");
    ADD_FAILURE() << "autre protocole accepté";
  } catch (const EFileRequetesHttp& AErreur) {
    EXPECT_EQ(AErreur.Code(), C_CodeConflitPartage);
  }
  for (const char* mauvais : {"ftp://+:80/", "http://+:80", "http://+/", "http://+:99999/"}) {
    try {
      FFile->AjouterUrl(mauvais);
      ADD_FAILURE() << mauvais;
    } catch (const EFileRequetesHttp& AErreur) {
      EXPECT_EQ(AErreur.Code(), C_CodeParametreInvalide) << mauvais;
    }
  }
}

TEST_F(FileRequetesHttpTest, ReadsHeadersLargerThan16KB) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  std::string grand(20000, 'v');
  client.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\nX-Grand: " + grand + "\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  ASSERT_TRUE(appel.Requete);
  EXPECT_EQ(appel.Requete->Entetes.back().second, grand);
}

TEST_F(FileRequetesHttpTest, HeadersOverTheLimitAreRefused) {
  TReglagesFileRequetesHttp reglages;
  reglages.TailleMaxEntetes = 1000;
  Ouvrir(reglages);
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\nX-Grand: " + std::string(2000, 'v') +
                     "\r\n\r\n");
  EXPECT_EQ(client.LireReponse().Statut, 431);
  EXPECT_TRUE(client.FermeeParLeServeur());
  EXPECT_TRUE(AucunAppel());
}

TEST_F(FileRequetesHttpTest, BodyIsReadOnlyWhenAskedAndArrivesWhole) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  std::string corps;
  for (int i = 0; i < 40000; ++i) corps += static_cast<char>('a' + i % 26);
  client.EnvoyerBrut("POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 40000\r\n\r\n" + corps);
  TAppelHttpApi entetes = Attendre();
  ASSERT_EQ(entetes.Genre, TAppelHttpApi::TypeGenre::EntetesRecues);
  EXPECT_FALSE(entetes.Requete->SansCorps);
  EXPECT_TRUE(AucunAppel());
  FFile->LireCorps(entetes.IdRequete, 40000);
  TAppelHttpApi suite = Attendre();
  ASSERT_EQ(suite.Genre, TAppelHttpApi::TypeGenre::CorpsRecu);
  EXPECT_EQ(suite.IdRequete, entetes.IdRequete);
  EXPECT_FALSE(suite.CorpsTropGrand);
  EXPECT_EQ(suite.Corps, corps);
  FFile->EnvoyerReponse(suite.IdRequete, Reponse(200, "OK", "vu"));
  EXPECT_EQ(client.LireReponse().Corps, "vu");
}

// A small body already there with its headers comes along with them: the main thread may
// answer without asking for it, on a connection kept alive, and the next request of the same
// write is read from where that body ends.
TEST_F(FileRequetesHttpTest, SmallBodyArrivedWithItsHeadersComesAlong) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut(
      "POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nabcde"
      "POST /q HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\n\r\nxyz");
  for (const auto& [cible, corps] :
       {std::pair<std::string, std::string>{"/p", "abcde"}, {"/q", "xyz"}}) {
    TAppelHttpApi appel = Attendre();
    ASSERT_EQ(appel.Genre, TAppelHttpApi::TypeGenre::EntetesRecues);
    EXPECT_EQ(appel.Requete->Cible, cible);
    EXPECT_FALSE(appel.Requete->SansCorps);
    ASSERT_TRUE(appel.Requete->CorpsArrive.has_value()) << cible;
    EXPECT_EQ(*appel.Requete->CorpsArrive, corps);
    FFile->EnvoyerReponse(appel.IdRequete, Reponse(200, "OK", "vu " + corps));
    TReponseClientHttp reponse = client.LireReponse();
    EXPECT_EQ(reponse.Corps, "vu " + corps);
    EXPECT_FALSE(reponse.AEntete("Connection")) << cible;
  }
  EXPECT_TRUE(AucunAppel());
}

// A body read with its headers is still handed over by LireCorps, held to the limit asked.
TEST_F(FileRequetesHttpTest, BodyArrivedWithItsHeadersIsHandedOverWithinTheLimit) {
  struct TCas {
    const char* Nom;
    uint64_t TailleMax;
    bool TropGrand;
    std::string Corps;
  };
  for (const TCas& cas : {TCas{"within", 10, false, "0123456789"}, TCas{"over", 9, true, ""}}) {
    Ouvrir();
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 10\r\n\r\n0123456789");
    TAppelHttpApi entetes = Attendre();
    ASSERT_TRUE(entetes.Requete && entetes.Requete->CorpsArrive) << cas.Nom;
    FFile->LireCorps(entetes.IdRequete, cas.TailleMax);
    TAppelHttpApi suite = Attendre();
    ASSERT_EQ(suite.Genre, TAppelHttpApi::TypeGenre::CorpsRecu) << cas.Nom;
    EXPECT_EQ(suite.CorpsTropGrand, cas.TropGrand) << cas.Nom;
    EXPECT_EQ(suite.Corps, cas.Corps) << cas.Nom;
    FFile->EnvoyerReponse(suite.IdRequete, Reponse(200, "OK", "vu"));
    EXPECT_EQ(client.LireReponse().Corps, "vu") << cas.Nom;
    FFile->Arreter();
  }
}

// Only a body of announced length within one piece, whole with its headers, is read ahead.
TEST_F(FileRequetesHttpTest, BodyNotWholeWithItsHeadersIsNotReadAhead) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  for (const std::string& requete :
       {std::string("POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 10\r\n\r\n01234"),
        "POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 16385\r\n\r\n" + std::string(16385, 'g'),
        std::string("POST /p HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n"
                    "3\r\nabc\r\n0\r\n\r\n")}) {
    client.EnvoyerBrut(requete);
    TAppelHttpApi entetes = Attendre();
    ASSERT_TRUE(entetes.Requete);
    EXPECT_FALSE(entetes.Requete->CorpsArrive.has_value()) << requete.substr(0, 60);
    if (requete.ends_with("01234")) client.EnvoyerBrut("56789");
    FFile->LireCorps(entetes.IdRequete, 1 << 20);
    TAppelHttpApi suite = Attendre();
    ASSERT_EQ(suite.Genre, TAppelHttpApi::TypeGenre::CorpsRecu);
    EXPECT_FALSE(suite.Corps.empty());
    FFile->EnvoyerReponse(suite.IdRequete, Reponse(200, "OK", "vu"));
    EXPECT_EQ(client.LireReponse().Corps, "vu");
  }
}

// A connection whose requests are pipelined hands over one at a time: another connection's
// request, sent after the first of them, is handed over before the second.
TEST_F(FileRequetesHttpTest, PipelinedRequestsDoNotHoldBackAnotherConnection) {
  // Within one loop: connections of different loops cannot hold each other back.
  TReglagesFileRequetesHttp reglages;
  reglages.FilsEcoute = 1;
  Ouvrir(reglages);
  TClientHttpSimple presse("127.0.0.1", FPort);
  std::string rafale;
  for (int i = 0; i < 20; ++i)
    rafale +=
        "POST /rafale" + std::to_string(i) + " HTTP/1.1\r\nHost: h\r\nContent-Length: 2\r\n\r\nok";
  presse.EnvoyerBrut(rafale);
  TAppelHttpApi premier = Attendre();
  ASSERT_TRUE(premier.Requete);
  EXPECT_EQ(premier.Requete->Cible, "/rafale0");
  TClientHttpSimple autre("127.0.0.1", FPort);
  autre.EnvoyerBrut("GET /autre HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi second = Attendre();
  ASSERT_TRUE(second.Requete);
  EXPECT_EQ(second.Requete->Cible, "/autre");
  FFile->EnvoyerReponse(second.IdRequete, Reponse(200, "OK", "autre"));
  EXPECT_EQ(autre.LireReponse().Corps, "autre");
  FFile->EnvoyerReponse(premier.IdRequete, Reponse(200, "OK", "0"));
  EXPECT_EQ(presse.LireReponse().Corps, "0");
  for (int i = 1; i < 20; ++i) {
    TAppelHttpApi appel = Attendre();
    ASSERT_TRUE(appel.Requete && appel.Requete->CorpsArrive);
    EXPECT_EQ(appel.Requete->Cible, "/rafale" + std::to_string(i));
    EXPECT_EQ(*appel.Requete->CorpsArrive, "ok");
    FFile->EnvoyerReponse(appel.IdRequete, Reponse(200, "OK", std::to_string(i)));
    EXPECT_EQ(presse.LireReponse().Corps, std::to_string(i));
  }
}

// The main thread keeps a core of its own beside the loops, whatever the machine.
TEST(FilsEcouteSelonCoeurs, OneLoopFewerThanTheCoresFromOneToEight) {
  const struct {
    uint32_t Coeurs, Fils;
  } cas[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {9, 8}, {10, 8}, {64, 8}};
  for (const auto& c : cas) EXPECT_EQ(FilsEcouteSelonCoeurs(c.Coeurs), c.Fils) << c.Coeurs;
}

// Connections are shared out among the listening threads: each reply finds its connection
// whatever loop holds it and in whatever order the main thread answers, each connection's
// requests keep their order, and the replies' bodies are made by as many threads as there are
// loops (by the answering thread when there is one loop).
TEST_F(FileRequetesHttpTest, ConnectionsSharedAmongListeningThreadsKeepTheirOwnReplies) {
  for (const uint32_t fils : {1u, 3u}) {
    TReglagesFileRequetesHttp reglages;
    reglages.FilsEcoute = fils;
    Ouvrir(reglages);
    constexpr int KConnexions = 6;
    constexpr int KRequetes = 3;
    std::vector<std::unique_ptr<TClientHttpSimple>> clients;
    for (int c = 0; c < KConnexions; ++c) {
      clients.push_back(std::make_unique<TClientHttpSimple>("127.0.0.1", FPort));
      std::string rafale;
      for (int r = 0; r < KRequetes; ++r)
        rafale +=
            "GET /c" + std::to_string(c) + "r" + std::to_string(r) + " HTTP/1.1\r\nHost: h\r\n\r\n";
      clients.back()->EnvoyerBrut(rafale);
    }
    std::mutex verrouFils;
    std::set<std::thread::id> faiseurs;
    for (int r = 0; r < KRequetes; ++r) {
      std::vector<TAppelHttpApi> tour;
      for (int c = 0; c < KConnexions; ++c) tour.push_back(Attendre());
      // Answered last arrived first, across connections and loops.
      for (auto appel = tour.rbegin(); appel != tour.rend(); ++appel) {
        ASSERT_TRUE(appel->Requete);
        TReponseHttpApi reponse = Reponse(200, "OK", "");
        reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>(
            [&verrouFils, &faiseurs, cible = appel->Requete->Cible]() -> std::string {
              std::lock_guard<std::mutex> verrou(verrouFils);
              faiseurs.insert(std::this_thread::get_id());
              return cible;
            });
        FFile->EnvoyerReponse(appel->IdRequete, std::move(reponse));
      }
      for (int c = 0; c < KConnexions; ++c)
        EXPECT_EQ(clients[c]->LireReponse().Corps,
                  "/c" + std::to_string(c) + "r" + std::to_string(r))
            << fils << " threads";
    }
    std::lock_guard<std::mutex> verrou(verrouFils);
    if (fils == 1) {
      // The one loop is left with the sockets: the thread that answers makes the bodies.
      EXPECT_EQ(faiseurs, std::set<std::thread::id>{std::this_thread::get_id()});
    } else {
      EXPECT_EQ(faiseurs.size(), fils);
      EXPECT_FALSE(faiseurs.contains(std::this_thread::get_id()));
    }
    clients.clear();
    FFile->Arreter();
    FFile.reset();
  }
}

// With one loop, a body is made by the thread that answers unless it is the loop's to make
// (one that deflates): then the loop makes it, and the answering thread does not.
TEST_F(FileRequetesHttpTest, OneLoopMakesTheBodiesThatAreItsToMake) {
  TReglagesFileRequetesHttp reglages;
  reglages.FilsEcoute = 1;
  Ouvrir(reglages);
  struct TCas {
    TypeFaiseurCorps Faiseur;
    bool ParLeRepondant;
  };
  for (const TCas& cas :
       {TCas{TypeFaiseurCorps::Repondant, true}, TCas{TypeFaiseurCorps::Ecoute, false},
        TCas{TypeFaiseurCorps::Repondant, true}}) {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("GET /corps HTTP/1.1\r\nHost: h\r\n\r\n");
    TAppelHttpApi appel = Attendre();
    ASSERT_TRUE(appel.Requete);
    std::mutex verrouFils;
    std::thread::id faiseur;
    TReponseHttpApi reponse = Reponse(200, "OK", "");
    reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>(
        [&verrouFils, &faiseur]() -> std::string {
          std::lock_guard<std::mutex> verrou(verrouFils);
          faiseur = std::this_thread::get_id();
          return "fait";
        },
        cas.Faiseur);
    FFile->EnvoyerReponse(appel.IdRequete, std::move(reponse));
    EXPECT_EQ(client.LireReponse().Corps, "fait");
    std::lock_guard<std::mutex> verrou(verrouFils);
    EXPECT_EQ(faiseur == std::this_thread::get_id(), cas.ParLeRepondant)
        << static_cast<int>(cas.Faiseur);
  }
}

TEST_F(FileRequetesHttpTest, AnswerBeforeTheBodyClosesTheConnection) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 10\r\n\r\n");
  TAppelHttpApi entetes = Attendre();
  FFile->EnvoyerReponse(entetes.IdRequete, Reponse(403, "Forbidden", ""));
  TReponseClientHttp reponse = client.LireReponse();
  EXPECT_EQ(reponse.Statut, 403);
  EXPECT_EQ(reponse.Entete("Connection"), "close");
  EXPECT_TRUE(client.FermeeParLeServeur());
}

TEST_F(FileRequetesHttpTest, ChunkedBodyStopsAtTheLimit) {
  TReglagesFileRequetesHttp reglages;
  reglages.TailleMaxCorpsSansLongueur = 50000;
  Ouvrir(reglages);
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("POST /p HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n");
  TAppelHttpApi entetes = Attendre();
  FFile->LireCorps(entetes.IdRequete, 10485760);
  std::string morceau = "8000\r\n" + std::string(0x8000, 'z') + "\r\n";
  for (int i = 0; i < 3; ++i) client.EnvoyerBrut(morceau);
  TAppelHttpApi suite = Attendre();
  ASSERT_EQ(suite.Genre, TAppelHttpApi::TypeGenre::CorpsRecu);
  EXPECT_TRUE(suite.CorpsTropGrand);
  EXPECT_LE(suite.Corps.size(), 50000u);
}

TEST_F(FileRequetesHttpTest, ClientLeavingDuringTheBodyIsReportedAsAbandoned) {
  Ouvrir();
  uint64_t id = 0;
  {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\nabc");
    id = Attendre().IdRequete;
    FFile->LireCorps(id, 100);
  }
  TAppelHttpApi appel = Attendre();
  EXPECT_EQ(appel.Genre, TAppelHttpApi::TypeGenre::Abandonnee);
  EXPECT_EQ(appel.IdRequete, id);
}

TEST_F(FileRequetesHttpTest, HeadGetsTheLengthButNoBody) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("HEAD / HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  TReponseHttpApi reponse = Reponse(200, "OK", "");
  reponse.Entetes = {{"Content-Length", "1234"}};
  FFile->EnvoyerReponse(appel.IdRequete, reponse);
  TReponseClientHttp lue = client.LireReponse(true);
  EXPECT_EQ(lue.Entete("Content-Length"), "1234");
  // Nothing follows: the next request on the connection is answered normally.
  client.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  FFile->EnvoyerReponse(Attendre().IdRequete, Reponse(200, "OK", "x"));
  EXPECT_EQ(client.LireReponse().Corps, "x");
}

// A shared body goes out after the headers, whole, with its length, and stays as it was for
// the next replies that share it; HEAD gets the length alone.
TEST_F(FileRequetesHttpTest, SharedBodyIsSentWholeBehindTheHeaders) {
  Ouvrir();
  std::string octets(300000, '\0');
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>(i * 7 % 251);
  auto partage = std::make_shared<const std::string>(octets);
  TClientHttpSimple client("127.0.0.1", FPort);
  for (const char* verbe : {"GET", "HEAD", "GET"}) {
    const bool head = std::string(verbe) == "HEAD";
    client.EnvoyerBrut(std::string(verbe) + " /f HTTP/1.1\r\nHost: h\r\n\r\n");
    TReponseHttpApi reponse = Reponse(200, "OK", "");
    reponse.CorpsPartage = partage;
    FFile->EnvoyerReponse(Attendre().IdRequete, std::move(reponse));
    TReponseClientHttp lue = client.LireReponse(head);
    EXPECT_EQ(lue.Entete("Content-Length"), "300000") << verbe;
    EXPECT_EQ(lue.Corps, head ? std::string() : octets) << verbe;
  }
  EXPECT_EQ(*partage, octets);
}

// A client gone before its shared body is sent: the kernel refuses the rest of the body, and
// the listener goes on serving the others; the next reply of the body, with other headers,
// carries it whole.
TEST_F(FileRequetesHttpTest, ClientGoneBeforeItsSharedBodyLeavesTheListenerServing) {
  Ouvrir();
  auto partage = std::make_shared<const std::string>(4 << 20, 'x');
  {
    TClientHttpSimple parti("127.0.0.1", FPort);
    parti.EnvoyerBrut("GET /f HTTP/1.1\r\nHost: h\r\n\r\n");
  }
  TReponseHttpApi reponse = Reponse(200, "OK", "");
  reponse.CorpsPartage = partage;
  FFile->EnvoyerReponse(Attendre().IdRequete, std::move(reponse));
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("GET /g HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  while (appel.Genre == TAppelHttpApi::TypeGenre::Abandonnee) appel = Attendre();
  reponse = Reponse(200, "OK", "");
  reponse.Entetes = {{"Content-Type", "application/octet-stream"}};
  reponse.CorpsPartage = partage;
  FFile->EnvoyerReponse(appel.IdRequete, std::move(reponse));
  TReponseClientHttp lue = client.LireReponse();
  EXPECT_EQ(lue.Entete("Content-Type"), "application/octet-stream");
  EXPECT_TRUE(lue.Corps == *partage);
}

// The same over either scheme, for bodies around a TLS record's size and of a compressed
// script's size: HEAD, then GETs on the kept-alive connection, each with its length header.
class CorpsPartageSchemaTest : public FileRequetesHttpTest,
                               public ::testing::WithParamInterface<std::tuple<bool, size_t>> {};

TEST_P(CorpsPartageSchemaTest, SharedBodyArrivesWholeAfterAHeadOnAKeptAliveConnection) {
  const auto [https, taille] = GetParam();
  FFile = std::make_unique<TFileRequetesHttp>(TReglagesFileRequetesHttp{}, [] {});
  const std::string certificat = std::string(CALVANE_TEST_DATA) + "/certificat-essai.pem";
  const std::string prefixe = https ? "https://+:0/" : "http://+:0/";
  FFile->AjouterUrl(prefixe, certificat, std::string(CALVANE_TEST_DATA) + "/cle-essai.pem");
  FPort = FFile->PortDuPrefixe(prefixe);
  FFile->Demarrer();
  std::string octets(taille, '\0');
  uint32_t graine = 12345;
  for (char& octet : octets)
    octet = static_cast<char>((graine = graine * 1103515245 + 12345) >> 16);
  auto partage = std::make_shared<const std::string>(octets);
  TClientHttpSimple client("127.0.0.1", FPort, https, certificat);
  for (const char* verbe : {"HEAD", "GET", "GET"}) {
    const bool head = std::string(verbe) == "HEAD";
    client.EnvoyerBrut(std::string(verbe) +
                       " /E_3_C_1/traductions.js HTTP/1.1\r\nHost: localhost\r\n"
                       "Accept-Encoding: deflate\r\nConnection: keep-alive\r\n\r\n");
    TAppelHttpApi appel = Attendre();
    ASSERT_TRUE(appel.Requete) << verbe;
    TReponseHttpApi reponse = Reponse(200, "OK", "");
    reponse.Entetes = {{"Content-Type", "application/javascript"},
                       {"Content-Encoding", "deflate"},
                       {"Content-Length", std::to_string(taille)}};
    if (!head) reponse.CorpsPartage = partage;
    FFile->EnvoyerReponse(appel.IdRequete, std::move(reponse));
    TReponseClientHttp lue = client.LireReponse(head);
    EXPECT_EQ(lue.Entete("Content-Length"), std::to_string(taille)) << verbe;
    EXPECT_EQ(lue.Corps.size(), head ? 0 : taille) << verbe;
    EXPECT_TRUE(lue.Corps == (head ? std::string() : octets)) << verbe;
  }
  EXPECT_TRUE(*partage == octets);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, CorpsPartageSchemaTest,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(size_t{1}, size_t{16 * 1024 - 200}, size_t{16 * 1024},
                                         size_t{16 * 1024 + 1}, size_t{47123}, size_t{300000})));

TEST_F(FileRequetesHttpTest, DisconnectFlagClosesAfterTheReply) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  TReponseHttpApi reponse = Reponse(200, "OK", "fin");
  reponse.Deconnecter = true;
  reponse.Entetes = {{"Connection", "keep-alive"}};
  FFile->EnvoyerReponse(Attendre().IdRequete, reponse);
  TReponseClientHttp lue = client.LireReponse();
  EXPECT_EQ(lue.Corps, "fin");
  EXPECT_EQ(lue.Entete("Connection"), "close");
  EXPECT_TRUE(client.FermeeParLeServeur());
}

TEST_F(FileRequetesHttpTest, LineBreaksCannotSplitTheReplyHeaders) {
  Ouvrir();
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  TReponseHttpApi reponse = Reponse(302, "Found\r\nX-Raison: 1", "");
  reponse.Entetes = {{"Location", "/a\r\nSet-Cookie: x=1"}};
  FFile->EnvoyerReponse(Attendre().IdRequete, reponse);
  TReponseClientHttp lue = client.LireReponse();
  EXPECT_EQ(lue.Entete("Location"), "/aSet-Cookie: x=1");
  EXPECT_FALSE(lue.AEntete("Set-Cookie"));
  EXPECT_FALSE(lue.AEntete("X-Raison"));
}

TEST_F(FileRequetesHttpTest, QueuedCallsAreBounded) {
  TReglagesFileRequetesHttp reglages;
  reglages.MaxAppelsEnAttente = 1;
  Ouvrir(reglages);
  TClientHttpSimple premier("127.0.0.1", FPort);
  premier.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  TClientHttpSimple second("127.0.0.1", FPort);
  second.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(second.LireReponse().Statut, 503);
  FFile->EnvoyerReponse(appel.IdRequete, Reponse(200, "OK", ""));
  EXPECT_EQ(premier.LireReponse().Statut, 200);
}

TEST_F(FileRequetesHttpTest, LiveConnectionsAreBounded) {
  TReglagesFileRequetesHttp reglages;
  reglages.MaxConnexions = 1;
  Ouvrir(reglages);
  TClientHttpSimple premier("127.0.0.1", FPort);
  premier.EnvoyerBrut("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  TClientHttpSimple second("127.0.0.1", FPort);
  EXPECT_EQ(second.LireReponse().Statut, 503);
  FFile->EnvoyerReponse(appel.IdRequete, Reponse(200, "OK", ""));
  EXPECT_EQ(premier.LireReponse().Statut, 200);
}

TEST_F(FileRequetesHttpTest, HttpsPortServesWithTheConfiguredCertificate) {
  FFile = std::make_unique<TFileRequetesHttp>(TReglagesFileRequetesHttp{}, [] {});
  std::string certificat = std::string(CALVANE_TEST_DATA) + "/certificat-essai.pem";
  FFile->AjouterUrl("https://+:0/", certificat, std::string(CALVANE_TEST_DATA) + "/cle-essai.pem");
  FPort = FFile->PortDuPrefixe("https://+:0/");
  FFile->Demarrer();
  TClientHttpSimple client("127.0.0.1", FPort, true, certificat);
  client.EnvoyerBrut("GET /s HTTP/1.1\r\nHost: localhost\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  ASSERT_TRUE(appel.Requete);
  EXPECT_TRUE(appel.Requete->Https);
  EXPECT_EQ(appel.Requete->UrlComplete, "https://localhost:" + std::to_string(FPort) + "/s");
  FFile->EnvoyerReponse(appel.IdRequete, Reponse(200, "OK", "sûr"));
  EXPECT_EQ(client.LireReponse().Corps, "sûr");
}

// Whether a client limited to one protocol version and the given suites completes a handshake.
bool Negocie(uint16_t APort, int AVersion, const char* ASuites) {
  SSL_CTX* contexte = SSL_CTX_new(TLS_client_method());
  SSL_CTX_set_security_level(contexte, 0);  // the client offers what the server must refuse
  SSL_CTX_set_min_proto_version(contexte, AVersion);
  SSL_CTX_set_max_proto_version(contexte, AVersion);
  SSL_CTX_set_verify(contexte, SSL_VERIFY_NONE, nullptr);
  if (AVersion == TLS1_3_VERSION ? SSL_CTX_set_ciphersuites(contexte, ASuites) != 1
                                 : SSL_CTX_set_cipher_list(contexte, ASuites) != 1) {
    SSL_CTX_free(contexte);
    ADD_FAILURE() << "suites inconnues du client : " << ASuites;
    return false;
  }
  BIO* liaison = BIO_new_ssl_connect(contexte);
  const std::string adresse = "127.0.0.1:" + std::to_string(APort);
  BIO_set_conn_hostname(liaison, adresse.c_str());
  const bool negocie = BIO_do_handshake(liaison) > 0;
  BIO_free_all(liaison);
  SSL_CTX_free(contexte);
  return negocie;
}

TEST_F(FileRequetesHttpTest, HttpsKeepsForwardSecretAeadSuitesOnly) {
  FFile = std::make_unique<TFileRequetesHttp>(TReglagesFileRequetesHttp{}, [] {});
  FFile->AjouterUrl("https://+:0/", std::string(CALVANE_TEST_DATA) + "/certificat-essai.pem",
                    std::string(CALVANE_TEST_DATA) + "/cle-essai.pem");
  FPort = FFile->PortDuPrefixe("https://+:0/");
  FFile->Demarrer();
  struct Cas {
    int Version;
    const char* Suites;
    bool Accepte;
  };
  const Cas cas[] = {
      {TLS1_2_VERSION, "AES128-SHA", false},
      {TLS1_2_VERSION, "AES256-SHA256", false},
      {TLS1_2_VERSION, "AES128-GCM-SHA256", false},
      {TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA", false},
      {TLS1_2_VERSION, "ECDHE-RSA-AES256-SHA384", false},
      {TLS1_2_VERSION, "ECDHE-RSA-AES128-GCM-SHA256", true},
      {TLS1_2_VERSION, "ECDHE-RSA-AES256-GCM-SHA384", true},
      {TLS1_2_VERSION, "ECDHE-RSA-CHACHA20-POLY1305", true},
      {TLS1_3_VERSION, "TLS_AES_128_GCM_SHA256", true},
      {TLS1_3_VERSION, "TLS_CHACHA20_POLY1305_SHA256", true},
      {TLS1_1_VERSION, "ECDHE-RSA-AES128-SHA", false},
      {TLS1_VERSION, "ECDHE-RSA-AES128-SHA", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Negocie(FPort, c.Version, c.Suites), c.Accepte) << c.Version << " " << c.Suites;
}

TEST_F(FileRequetesHttpTest, HttpsWithoutAReadableKeyIsRefused) {
  TFileRequetesHttp file(TReglagesFileRequetesHttp{}, [] {});
  try {
    file.AjouterUrl("https://+:0/", "/inexistant.pem", "/inexistant.pem");
    ADD_FAILURE();
  } catch (const EFileRequetesHttp& AErreur) {
    EXPECT_EQ(AErreur.Code(), C_CodeAccesRefuse);
  }
}

TEST_F(FileRequetesHttpTest, MalformedRequestsGet400AndTheConnectionCloses) {
  Ouvrir();
  for (const char* brut : {"GARBAGE\r\n\r\n", "GET http://ailleurs/ HTTP/1.1\r\nHost: h\r\n\r\n",
                           "GET / HTTP/1.1\r\nContent-Length: -5\r\n\r\n"}) {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut(brut);
    EXPECT_EQ(client.LireReponse().Statut, 400) << brut;
    EXPECT_TRUE(client.FermeeParLeServeur()) << brut;
  }
  EXPECT_TRUE(AucunAppel());
}

TEST_F(FileRequetesHttpTest, SilentConnectionIsClosedAfterTheDelay) {
  TReglagesFileRequetesHttp reglages;
  reglages.DelaiInactiviteMs = 200;
  Ouvrir(reglages);
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("GET / HTTP/1.1\r\nHo");
  EXPECT_TRUE(client.FermeeParLeServeur());
  EXPECT_TRUE(AucunAppel());
}

// A gate that a body's making waits at, and that says when the making has reached it.
class TPorteFaire {
 public:
  // In the making: says it has begun, then waits until the test opens the gate (10 s at most,
  // so that a listener that never reaches it cannot hold the test).
  void Franchir() {
    std::unique_lock<std::mutex> verrou(FVerrou);
    FArrive = true;
    FFaiseur = std::this_thread::get_id();
    FCondition.notify_all();
    FCondition.wait_for(verrou, 10s, [this] { return FOuverte; });
  }
  // False when no making reached the gate within 10 s.
  bool AttendreArrivee() {
    std::unique_lock<std::mutex> verrou(FVerrou);
    return FCondition.wait_for(verrou, 10s, [this] { return FArrive; });
  }
  void Ouvrir() {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FOuverte = true;
    FCondition.notify_all();
  }
  std::thread::id Faiseur() {
    std::lock_guard<std::mutex> verrou(FVerrou);
    return FFaiseur;
  }
  ~TPorteFaire() { Ouvrir(); }

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  bool FArrive = false;
  bool FOuverte = false;
  std::thread::id FFaiseur;
};

// The thread that made a body of the given kind for a request on a connection of its own.
std::thread::id FaiseurDe(TFileRequetesHttp& AFile, uint16_t APort,
                          const std::function<TAppelHttpApi()>& AAttendre,
                          TypeFaiseurCorps AFaiseur) {
  TClientHttpSimple client("127.0.0.1", APort);
  client.EnvoyerBrut("GET /corps HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi appel = AAttendre();
  if (!appel.Requete) return {};
  auto faiseur = std::make_shared<std::atomic<std::thread::id>>();
  TReponseHttpApi reponse;
  reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>(
      [faiseur]() -> std::string {
        faiseur->store(std::this_thread::get_id());
        return "fait";
      },
      AFaiseur);
  AFile.EnvoyerReponse(appel.IdRequete, std::move(reponse));
  EXPECT_EQ(client.LireReponse().Corps, "fait");
  return faiseur->load();
}

// With one loop, a body that is the workshop's is made by neither the answering thread nor the
// loop, and always by the same thread; with two loops, by the loops as any body.
TEST_F(FileRequetesHttpTest, OneLoopLeavesTheWorkshopsBodiesToAThreadBesideIt) {
  for (const uint32_t fils : {1u, 2u}) {
    SCOPED_TRACE(std::to_string(fils) + " loops");
    TReglagesFileRequetesHttp reglages;
    reglages.FilsEcoute = fils;
    Ouvrir(reglages);
    const auto attendre = [this] { return Attendre(); };
    std::set<std::thread::id> boucles;
    std::set<std::thread::id> atelier;
    // Each kind on two connections in a row: on two loops, one on each.
    for (int tour = 0; tour < 3; ++tour)
      for (const TypeFaiseurCorps faiseur : {TypeFaiseurCorps::Ecoute, TypeFaiseurCorps::Ecoute,
                                             TypeFaiseurCorps::Atelier, TypeFaiseurCorps::Atelier})
        (faiseur == TypeFaiseurCorps::Ecoute ? boucles : atelier)
            .insert(FaiseurDe(*FFile, FPort, attendre, faiseur));
    EXPECT_EQ(boucles.size(), fils);
    EXPECT_FALSE(boucles.contains(std::thread::id{}));
    EXPECT_FALSE(boucles.contains(std::this_thread::get_id()));
    EXPECT_FALSE(atelier.contains(std::this_thread::get_id()));
    if (fils == 1) {
      ASSERT_EQ(atelier.size(), 1u);
      EXPECT_FALSE(boucles.contains(*atelier.begin()));
    } else {
      EXPECT_EQ(atelier, boucles);
    }
    FFile->Arreter();
    FFile.reset();
  }
}

// While the workshop makes a body, the loop goes on with the other connections: it hands over
// their requests and writes their replies; the body's reply then comes whole, after its own
// follow-up has been queued for the main thread.
TEST_F(FileRequetesHttpTest, TheLoopServesOthersWhileTheWorkshopMakesABody) {
  OuvrirUneBoucle();
  TClientHttpSimple lent("127.0.0.1", FPort);
  lent.EnvoyerBrut("GET /lent HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  ASSERT_TRUE(appel.Requete);
  TPorteFaire porte;
  std::atomic<int> suites = 0;
  TReponseHttpApi reponse = Reponse(200, "OK", "");
  reponse.Entetes = {{"Content-Length", "0"}};
  reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>(
      [&porte, &suites](TCorpsAFaire::TSuite& ASuite) -> std::string {
        porte.Franchir();
        ASuite = [&suites] { ++suites; };
        return std::string(3000, 'z');
      },
      TypeFaiseurCorps::Atelier);
  FFile->EnvoyerReponse(appel.IdRequete, std::move(reponse));
  ASSERT_TRUE(porte.AttendreArrivee());
  EXPECT_TRUE(FFile->CorpsEnRoute());
  for (int autre = 0; autre < 3; ++autre) {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("GET /autre HTTP/1.1\r\nHost: h\r\n\r\n");
    TAppelHttpApi sien = Attendre();
    ASSERT_TRUE(sien.Requete);
    EXPECT_EQ(sien.Requete->Cible, "/autre");
    FFile->EnvoyerReponse(sien.IdRequete, Reponse(200, "OK", "autre" + std::to_string(autre)));
    EXPECT_EQ(client.LireReponse().Corps, "autre" + std::to_string(autre));
  }
  porte.Ouvrir();
  TReponseClientHttp lue = lent.LireReponse();
  EXPECT_EQ(lue.Corps, std::string(3000, 'z'));
  EXPECT_EQ(lue.Entete("Content-Length"), "3000");
  // The follow-up was queued before the reply was written: it is there as the reply arrives.
  std::vector<TAppelHttpApi> appels = FFile->RecupererAppels();
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].Genre, TAppelHttpApi::TypeGenre::Suite);
  EXPECT_EQ(appels[0].IdRequete, appel.IdRequete);
  appels[0].Suite();
  EXPECT_EQ(suites, 1);
  // The connection goes on with its next request.
  ReponseSuivante(lent);
}

// Replies given to the workshop one after another for several connections each reach their own
// connection, whole, whatever the order in which the main thread answered.
TEST_F(FileRequetesHttpTest, TheWorkshopsRepliesReachTheirOwnConnections) {
  OuvrirUneBoucle();
  const std::thread::id boucle = FaiseurDe(
      *FFile, FPort, [this] { return Attendre(); }, TypeFaiseurCorps::Ecoute);
  constexpr int KConnexions = 6;
  std::vector<std::unique_ptr<TClientHttpSimple>> clients;
  for (int c = 0; c < KConnexions; ++c) {
    clients.push_back(std::make_unique<TClientHttpSimple>("127.0.0.1", FPort));
    clients.back()->EnvoyerBrut("GET /c" + std::to_string(c) + " HTTP/1.1\r\nHost: h\r\n\r\n");
  }
  std::vector<TAppelHttpApi> appels;
  for (int c = 0; c < KConnexions; ++c) appels.push_back(Attendre());
  TPorteFaire porte;
  auto faiseurs = std::make_shared<std::set<std::thread::id>>();
  auto verrouFaiseurs = std::make_shared<std::mutex>();
  for (auto appel = appels.rbegin(); appel != appels.rend(); ++appel) {
    ASSERT_TRUE(appel->Requete);
    TReponseHttpApi reponse = Reponse(200, "OK", "");
    const bool premier = appel == appels.rbegin();
    reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>(
        [&porte, premier, faiseurs, verrouFaiseurs,
         cible = appel->Requete->Cible]() -> std::string {
          // The first waits until every other has been given: they queue behind it.
          if (premier) porte.Franchir();
          std::lock_guard<std::mutex> verrou(*verrouFaiseurs);
          faiseurs->insert(std::this_thread::get_id());
          return std::string(2000, cible.back()) + cible;
        },
        TypeFaiseurCorps::Atelier);
    FFile->EnvoyerReponse(appel->IdRequete, std::move(reponse));
  }
  ASSERT_TRUE(porte.AttendreArrivee());
  porte.Ouvrir();
  for (int c = 0; c < KConnexions; ++c) {
    const std::string cible = "/c" + std::to_string(c);
    EXPECT_EQ(clients[c]->LireReponse().Corps, std::string(2000, cible.back()) + cible);
  }
  std::lock_guard<std::mutex> verrou(*verrouFaiseurs);
  EXPECT_EQ(*faiseurs, std::set<std::thread::id>{porte.Faiseur()});
  EXPECT_NE(porte.Faiseur(), boucle);
}

// A client that leaves while the workshop makes its reply's body costs the listener nothing but
// that reply: the follow-up still reaches the main thread, nothing stays on its way, and the
// next connections are served, their bodies by the workshop still.
TEST_F(FileRequetesHttpTest, AClientGoneWhileTheWorkshopMakesItsBodyLeavesTheListenerServing) {
  OuvrirUneBoucle();
  const std::thread::id boucle = FaiseurDe(
      *FFile, FPort, [this] { return Attendre(); }, TypeFaiseurCorps::Ecoute);
  TPorteFaire porte;
  uint64_t id = 0;
  {
    TClientHttpSimple parti("127.0.0.1", FPort);
    parti.EnvoyerBrut("GET /parti HTTP/1.1\r\nHost: h\r\n\r\n");
    TAppelHttpApi appel = Attendre();
    ASSERT_TRUE(appel.Requete);
    id = appel.IdRequete;
    TReponseHttpApi reponse = Reponse(200, "OK", "");
    reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>(
        [&porte](TCorpsAFaire::TSuite& ASuite) -> std::string {
          porte.Franchir();
          ASuite = [] {};
          return std::string(100000, 'p');
        },
        TypeFaiseurCorps::Atelier);
    FFile->EnvoyerReponse(id, std::move(reponse));
    ASSERT_TRUE(porte.AttendreArrivee());
  }
  const std::thread::id atelier = porte.Faiseur();
  porte.Ouvrir();
  TAppelHttpApi suite = Attendre();
  EXPECT_EQ(suite.Genre, TAppelHttpApi::TypeGenre::Suite);
  EXPECT_EQ(suite.IdRequete, id);
  const auto limite = std::chrono::steady_clock::now() + 10s;
  while (FFile->CorpsEnRoute() && std::chrono::steady_clock::now() < limite)
    std::this_thread::yield();
  EXPECT_FALSE(FFile->CorpsEnRoute());
  EXPECT_NE(atelier, std::this_thread::get_id());
  EXPECT_NE(atelier, boucle);
  EXPECT_EQ(FaiseurDe(
                *FFile, FPort, [this] { return Attendre(); }, TypeFaiseurCorps::Atelier),
            atelier);
}

// A making that raises on the workshop gives its client a 500, and the workshop makes the next
// bodies; a reply whose body raises closes its connection as it asks.
TEST_F(FileRequetesHttpTest, AMakingThatRaisesOnTheWorkshopGivesA500AndTheWorkshopGoesOn) {
  OuvrirUneBoucle();
  const auto attendre = [this] { return Attendre(); };
  const std::thread::id boucle = FaiseurDe(*FFile, FPort, attendre, TypeFaiseurCorps::Ecoute);
  const std::thread::id atelier = FaiseurDe(*FFile, FPort, attendre, TypeFaiseurCorps::Atelier);
  EXPECT_NE(atelier, boucle);
  for (const bool deconnecter : {false, true}) {
    SCOPED_TRACE(deconnecter ? "disconnect" : "keep alive");
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("GET /echec HTTP/1.1\r\nHost: h\r\n\r\n");
    TAppelHttpApi appel = Attendre();
    ASSERT_TRUE(appel.Requete);
    std::atomic<std::thread::id> faiseur;
    TReponseHttpApi reponse = Reponse(200, "OK", "");
    reponse.Deconnecter = deconnecter;
    reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>(
        [&faiseur]() -> std::string {
          faiseur = std::this_thread::get_id();
          throw std::runtime_error("échec");
        },
        TypeFaiseurCorps::Atelier);
    FFile->EnvoyerReponse(appel.IdRequete, std::move(reponse));
    TReponseClientHttp lue = client.LireReponse();
    EXPECT_EQ(lue.Statut, 500);
    EXPECT_EQ(faiseur.load(), atelier);
    if (deconnecter) {
      EXPECT_TRUE(client.FermeeParLeServeur());
    } else {
      ReponseSuivante(client);
    }
  }
  EXPECT_EQ(FaiseurDe(*FFile, FPort, attendre, TypeFaiseurCorps::Atelier), atelier);
}

// Stopping the listener while the workshop makes a body waits for that making to end and drops
// its reply with the other requests in flight.
TEST_F(FileRequetesHttpTest, StoppingWhileTheWorkshopMakesABodyDropsItsReply) {
  OuvrirUneBoucle();
  const std::thread::id boucle = FaiseurDe(
      *FFile, FPort, [this] { return Attendre(); }, TypeFaiseurCorps::Ecoute);
  TClientHttpSimple client("127.0.0.1", FPort);
  client.EnvoyerBrut("GET /arret HTTP/1.1\r\nHost: h\r\n\r\n");
  TAppelHttpApi appel = Attendre();
  ASSERT_TRUE(appel.Requete);
  TPorteFaire porte;
  std::atomic<bool> fait = false;
  TReponseHttpApi reponse = Reponse(200, "OK", "");
  reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>(
      [&porte, &fait]() -> std::string {
        porte.Franchir();
        fait = true;
        return "fait";
      },
      TypeFaiseurCorps::Atelier);
  FFile->EnvoyerReponse(appel.IdRequete, std::move(reponse));
  ASSERT_TRUE(porte.AttendreArrivee());
  std::thread ouvreur([&porte] { porte.Ouvrir(); });
  FFile->Arreter();
  // The making had ended when the listener stopped: nothing of it runs after the listener.
  EXPECT_TRUE(fait);
  ouvreur.join();
  EXPECT_NE(porte.Faiseur(), std::this_thread::get_id());
  EXPECT_NE(porte.Faiseur(), boucle);
  EXPECT_TRUE(client.FermeeParLeServeur());
}

}  // namespace
}  // namespace calvane
