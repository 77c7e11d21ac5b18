#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/temps/CustomTime.h"
#include "http/brisquel/QsServeurHttp.h"
#include "platform/reseau/SocketTcp.h"

namespace calvane {
namespace {

class TTraitementFonction : public TTraitementRequeteHttp {
 public:
  explicit TTraitementFonction(std::function<void(IConnexionHttp&)> AAction)
      : FAction(std::move(AAction)) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override { FAction(AConnexion); }

 private:
  std::function<void(IConnexionHttp&)> FAction;
};

// Ends a reply at its Content-Length, or at the close.
bool ReponseComplete(const std::string& ATexte, bool AHead) {
  size_t fin = ATexte.find("\r\n\r\n");
  if (fin == std::string::npos) return false;
  size_t longueur = ATexte.find("Content-Length: ");
  if (longueur == std::string::npos || AHead) return true;
  size_t taille = std::stoul(ATexte.substr(longueur + 16));
  return ATexte.size() >= fin + 4 + taille;
}

class QsServeurHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TServicesApplication::Installer(&FBoucle);
    FAiguilleur = Creer<TAiguilleurHttp>();
    auto ajouter = [&](TypeGenreRequeteHttp AGenre, const char* AUrl,
                       std::function<void(IConnexionHttp&)> AAction) {
      FAiguilleur->AjouterLien(AGenre, AUrl,
                               std::make_unique<TTraitementFonction>(std::move(AAction)));
    };
    ajouter(TypeGenreRequeteHttp::GRH_Get, "/page", [](IConnexionHttp& C) {
      C.SetTexteReponse("bonjour " + C.GetCheminSansPrefixe() + " " + C.GetParametre("x"));
    });
    ajouter(TypeGenreRequeteHttp::GRH_Get, "/differe", [this](IConnexionHttp& C) {
      if (++FPassages < 3) {
        C.SetReponseDifferee(true);
        return;
      }
      C.SetReponseDifferee(false);
      C.SetTexteReponse("enfin");
    });
    ajouter(TypeGenreRequeteHttp::GRH_Get, "/absent", [](IConnexionHttp& C) {
      C.SetReponseDifferee(true);
      C.RepondreNonTrouve();
    });
    ajouter(TypeGenreRequeteHttp::GRH_Get, "/panne",
            [](IConnexionHttp&) { throw Exception("moteur"); });
    ajouter(TypeGenreRequeteHttp::GRH_Get, "/fermer", [](IConnexionHttp& C) {
      C.SetConnection("close");
      C.SetTexteReponse("fin");
    });
    ajouter(TypeGenreRequeteHttp::GRH_Post, "/envoi",
            [](IConnexionHttp& C) { C.SetTexteReponse("recu:" + C.GetCorps()); });
    FServeur = std::make_unique<TQsServeurHttp>(FAiguilleur.get(), &FCompresseurs, nullptr,
                                                FBoucle.Poste());
    FServeur->Port = "0";
    FServeur->Adresse = "127.0.0.1";
  }
  void TearDown() override {
    FServeur.reset();
    TServicesApplication::Installer(nullptr);
  }

  // Sends the requests on one connection and gathers what comes back, the loop running
  // meanwhile: one reply, two ending with the second page, or (0) until the server closes.
  // Runs the loop until the condition holds (ten seconds at most).
  template <class C>
  bool PomperJusqua(C ACondition) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ACondition()) {
      if (std::chrono::steady_clock::now() > limite) return false;
      FBoucle.TraiterUnEvenement(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::string Echanger(const std::string& ARequete, int AReponses = 1, bool AHead = false) {
    std::atomic<bool> fini = false;
    std::string recu;
    std::thread client([&] {
      TSocketTcp socket;
      socket.Connecter("127.0.0.1", FServeur->PortEcoute(), 2000);
      socket.Envoyer(ARequete);
      auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (std::chrono::steady_clock::now() < limite && !socket.FermeParLePair()) {
        recu += socket.Recevoir(65536, 50);
        if (AReponses == 1 && ReponseComplete(recu, AHead)) break;
        if (AReponses == 2 && recu.find("bonjour /page 2") != std::string::npos) break;
      }
      fini = true;
    });
    while (!fini) {
      FBoucle.TraiterUnEvenement(false);
      TServicesApplication::Invoquer(dsiIdle);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    client.join();
    return recu;
  }

  TBouclePrincipale FBoucle;
  TRef<TAiguilleurHttp> FAiguilleur;
  TGestionnaireCompresseursHttp FCompresseurs;
  std::unique_ptr<TQsServeurHttp> FServeur;
  int FPassages = 0;
};

TEST_F(QsServeurHttpTest, RootIsCheckedAndCutOff) {
  FServeur->Racine = "/calvane";
  FServeur->Start();
  std::string redirection = Echanger("GET /calvane HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(redirection.rfind("HTTP/1.1 301 ", 0), 0u) << redirection;
  EXPECT_NE(redirection.find("\r\nLocation: /calvane/\r\n"), std::string::npos);
  std::string page = Echanger("GET /CALVANE/page?x=1 HTTP/1.1\r\n\r\n");
  EXPECT_EQ(page.rfind("HTTP/1.1 200 ", 0), 0u) << page;
  EXPECT_NE(page.find("\r\n\r\nbonjour /page 1"), std::string::npos) << page;
  EXPECT_EQ(Echanger("GET /autre HTTP/1.1\r\n\r\n").rfind("HTTP/1.1 404 ", 0), 0u);
}

TEST_F(QsServeurHttpTest, HeadGivesTheLengthWithoutTheBody) {
  FServeur->Start();
  std::string reponse = Echanger("HEAD /page HTTP/1.1\r\n\r\n", 1, true);
  EXPECT_NE(reponse.find("\r\nContent-Length: 14\r\n"), std::string::npos) << reponse;
  EXPECT_EQ(reponse.substr(reponse.size() - 4), "\r\n\r\n");
}

TEST_F(QsServeurHttpTest, DeferredReplyRerunsAtIdlePasses) {
  FServeur->Start();
  std::string reponse = Echanger("GET /differe HTTP/1.1\r\n\r\n");
  EXPECT_EQ(FPassages, 3);
  EXPECT_NE(reponse.find("\r\n\r\nenfin"), std::string::npos) << reponse;
  EXPECT_EQ(FServeur->NombreEnAttente(), 0u);
  std::string absent = Echanger("GET /absent HTTP/1.1\r\n\r\n");
  EXPECT_EQ(absent.rfind("HTTP/1.1 404 ", 0), 0u) << absent;
}

TEST_F(QsServeurHttpTest, VersionsAndKeepAlive) {
  FServeur->Start();
  std::string reponse = Echanger("GET /page HTTP/1\r\n\r\n", 0);
  EXPECT_EQ(reponse.rfind("HTTP/1.0 200 ", 0), 0u) << reponse;
  EXPECT_NE(reponse.find("\r\nConnection: Close\r\n"), std::string::npos);

  std::string deux = Echanger("GET /page HTTP/1.1\r\n\r\nGET /page?x=2 HTTP/1.1\r\n\r\n", 2);
  EXPECT_NE(deux.find("\r\nConnection: Keep-Alive\r\n"), std::string::npos) << deux;
  EXPECT_NE(deux.find("bonjour /page 2"), std::string::npos) << deux;

  FServeur->ModeConnexion = 2;
  reponse = Echanger("GET /page HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", 0);
  EXPECT_NE(reponse.find("\r\nConnection: Close\r\n"), std::string::npos) << reponse;
  FServeur->ModeConnexion = 1;
  reponse = Echanger("GET /fermer HTTP/1.1\r\n\r\n", 0);
  EXPECT_NE(reponse.find("\r\nConnection: close\r\n"), std::string::npos) << reponse;
}

TEST_F(QsServeurHttpTest, PostBodyAndRefusals) {
  FServeur->Start();
  std::string reponse = Echanger("POST /envoi HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcdeXYZ");
  EXPECT_NE(reponse.find("\r\n\r\nrecu:abcde"), std::string::npos) << reponse;
  reponse = Echanger("POST /nulle HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde", 0);
  EXPECT_EQ(reponse.rfind("HTTP/1.1 404 ", 0), 0u) << reponse;
  reponse = Echanger("GET /panne HTTP/1.1\r\n\r\n");
  EXPECT_EQ(reponse.rfind("HTTP/1.1 500 ", 0), 0u) << reponse;
  EXPECT_NE(reponse.find("<BR>moteur"), std::string::npos) << reponse;
}

TEST_F(QsServeurHttpTest, OversizedHeadersAreRefused) {
  FServeur->Start();
  std::string entetes = "GET /page HTTP/1.1\r\n";
  for (int i = 0; i < 150; ++i) entetes += "X-" + std::to_string(i) + ": v\r\n";
  EXPECT_EQ(Echanger(entetes + "\r\n", 0).rfind("HTTP/1.1 400 ", 0), 0u);
  EXPECT_EQ(Echanger("GET /" + std::string(10000, 'a') + " HTTP/1.1\r\n\r\n", 0)
                .rfind("HTTP/1.0 400 ", 0),
            0u);
}

TEST_F(QsServeurHttpTest, LoggerTellsSocketLifeAndRefusedRequests) {
  std::vector<std::string> messages;
  FServeur->Logger().SurMessage = [&](const std::string& AMessage) {
    messages.push_back(AMessage);
  };
  FServeur->Start();
  Echanger("GET /" + std::string(10000, 'a') + " HTTP/1.1\r\n\r\n", 0);
  auto contient = [&](const std::string& ADebut) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& AMessage) { return AMessage.starts_with(ADebut); });
  };
  EXPECT_TRUE(contient("Écoute sur 127.0.0.1:"));
  EXPECT_TRUE(contient("Connexion "));
  EXPECT_TRUE(contient("Requête refusée (connexion "));

  // Kinds that are not selected, or without the event destination, are not told.
  messages.clear();
  FServeur->Logger().Options = {loWsockErr, loWsockInfo, loProtSpecErr};
  FServeur->Logger().Journaliser(loProtSpecErr, "x");
  FServeur->Logger().Options = {loDestEvent, loWsockErr};
  FServeur->Logger().Journaliser(loWsockInfo, "y");
  FServeur->Logger().Journaliser(loWsockErr, "z");
  EXPECT_EQ(messages, std::vector<std::string>{"z"});
}

TEST(QsConnexionHttp, AbsoluteTargetGivesItsPartsAndPath) {
  struct Cas {
    const char* Ligne;
    const char* Chemin;
    const char* Protocole;
    const char* Utilisateur;
    const char* Hote;
    const char* Port;
  };
  const Cas cas[] = {
      {"GET http://u:p@hote:8080/calvane/eleve.html?x=1 HTTP/1.1", "/calvane/eleve.html", "http",
       "u", "hote", "8080"},
      {"GET https://hote HTTP/1.1", "", "https", "", "hote", "443"},
      {"GET /simple HTTP/1.1", "/simple", "", "", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Ligne);
    TQsConnexionHttp connexion(1, {}, "8000", 0);
    connexion.AnalyserLigneRequete(c.Ligne);
    EXPECT_EQ(connexion.CheminTraitement, c.Chemin);
    EXPECT_EQ(connexion.CibleProtocole, c.Protocole);
    EXPECT_EQ(connexion.CibleUtilisateur, c.Utilisateur);
    EXPECT_EQ(connexion.CibleHote, c.Hote);
    EXPECT_EQ(connexion.CiblePort, c.Port);
  }
  TQsConnexionHttp connexion(1, {}, "8000", 0);
  connexion.AnalyserLigneRequete("GET http://u:secret@hote/ HTTP/1.1");
  EXPECT_EQ(connexion.CibleMotDePasse, "secret");
}

TEST_F(QsServeurHttpTest, AbsoluteTargetWithoutPathIsRoutedAsRoot) {
  FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/",
                           std::make_unique<TTraitementFonction>([](IConnexionHttp& C) {
                             C.SetTexteReponse("racine " + C.GetCheminTraitement());
                           }));
  FServeur->Start();
  std::string reponse = Echanger("GET http://hote:8000 HTTP/1.1\r\n\r\n");
  EXPECT_NE(reponse.find("\r\n\r\nracine /"), std::string::npos) << reponse;
}

TEST_F(QsServeurHttpTest, PortInUseRaisesAtStart) {
  FServeur->Start();
  TQsServeurHttp second(FAiguilleur.get(), &FCompresseurs, nullptr, FBoucle.Poste());
  second.Adresse = "127.0.0.1";
  second.Port = std::to_string(FServeur->PortEcoute());
  EXPECT_THROW(second.Start(), Exception);
}

TEST_F(QsServeurHttpTest, StoppingDropsWaitingReplies) {
  FServeur->Start();
  FPassages = -1000;
  {
    TSocketTcp socket;
    socket.Connecter("127.0.0.1", FServeur->PortEcoute(), 2000);
    socket.Envoyer("GET /differe HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(PomperJusqua([&] { return FServeur->NombreEnAttente() == 1; }));
  }
  EXPECT_EQ(FServeur->NombreEnAttente(), 1u);
  FServeur->Stop();
  EXPECT_EQ(FServeur->NombreEnAttente(), 0u);
  EXPECT_FALSE(FServeur->ServiceEnAttente().GetActif());
}

TEST_F(QsServeurHttpTest, SweepClosesIdleConnectionsOnly) {
  TDateTime horloge = TUtilitaireDateTime::Maintenant();
  FServeur->Maintenant = [&] { return horloge; };
  FServeur->Start();
  auto seconde = 1.0 / 86400;
  TSocketTcp active, muette, differee;
  active.Connecter("127.0.0.1", FServeur->PortEcoute(), 2000);
  ASSERT_TRUE(PomperJusqua([&] { return FServeur->NombreConnexions() == 1; }));
  horloge += seconde;
  active.Envoyer("GET /page HTTP/1.1\r\n\r\n");
  muette.Connecter("127.0.0.1", FServeur->PortEcoute(), 2000);
  FPassages = -1000;
  differee.Connecter("127.0.0.1", FServeur->PortEcoute(), 2000);
  differee.Envoyer("GET /differe HTTP/1.1\r\n\r\n");
  PomperJusqua(
      [&] { return FServeur->NombreConnexions() == 3 && FServeur->NombreEnAttente() == 1; });
  ASSERT_EQ(FServeur->NombreConnexions(), 3u);
  ASSERT_EQ(FServeur->NombreEnAttente(), 1u);
  // 70 s later a new client comes: the silent connection goes, the others stay.
  horloge += 70 * seconde;
  TSocketTcp nouvelle;
  nouvelle.Connecter("127.0.0.1", FServeur->PortEcoute(), 2000);
  // Until the silent connection has been closed and the server has seen its end.
  std::string recu;
  PomperJusqua([&] {
    if (!muette.FermeParLePair()) recu += muette.Recevoir(10, 0);
    return muette.FermeParLePair() && FServeur->NombreConnexions() == 3;
  });
  EXPECT_EQ(FServeur->NombreConnexions(), 3u);
  EXPECT_EQ(FServeur->NombreEnAttente(), 1u);
  EXPECT_EQ(recu, "");
  EXPECT_TRUE(muette.FermeParLePair());
}

}  // namespace
}  // namespace calvane
