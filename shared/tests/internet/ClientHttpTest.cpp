#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "platform/essai/ServeurEssai.h"
#include "shared/internet/ClientHttp.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"
#include "shared/tests/internet/CertificatsEssai.h"

namespace calvane {
namespace {

// A server that records each request (head and body) and answers a fixed text.
struct TServeurHttpEssai {
  std::mutex Verrou;
  std::vector<std::string> Requetes;
  std::string Reponse;
  std::unique_ptr<TServeurEssai> Serveur;

  explicit TServeurHttpEssai(std::string AReponse) : Reponse(std::move(AReponse)) {
    Serveur = std::make_unique<TServeurEssai>([this](TConnexionEssai& c) {
      std::string requete = c.LireJusquA("\r\n\r\n");
      if (const size_t p = requete.find("Content-Length: "); p != std::string::npos) {
        const size_t longueur = std::stoul(requete.substr(p + 16));
        std::string corps;
        while (corps.size() < longueur) {
          const std::string morceau = c.LireJusquA(std::string(1, '\n'));
          if (morceau.empty()) break;
          corps += morceau;
        }
        requete += corps;
      }
      {
        std::lock_guard verrou(Verrou);
        Requetes.push_back(requete);
      }
      c.Ecrire(Reponse);
    });
  }
  std::string Premiere() {
    std::lock_guard verrou(Verrou);
    return Requetes.empty() ? std::string() : Requetes.front();
  }
};

class ClientHttp : public ::testing::Test {
 protected:
  void TearDown() override { TSingletonSessionWinHttp::Finaliser(); }
};

TEST_F(ClientHttp, StatusHeadersAndBodyComeBack) {
  TServeurHttpEssai serveur(
      "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nX-Essai: 1\r\n"
      "Content-Length: 7\r\nConnection: close\r\n\r\nbonjour");
  TClientHttp client("127.0.0.1", serveur.Serveur->Port());
  TRequeteHttp requete(client, "GET", "/chemin?x=1", false, true, "HTTP/1.1");
  requete.Executer("", "X-Demande: oui\r\n", true);
  EXPECT_EQ(requete.StatutReponse(), "200");
  EXPECT_EQ(requete.StrStatutReponse(), "OK");
  EXPECT_EQ(requete.VersionReponse(), "HTTP/1.1");
  EXPECT_EQ(requete.TypeMimeReponse(), "text/plain; charset=utf-8");
  EXPECT_EQ(requete.Reponse(), "bonjour");
  EXPECT_TRUE(requete.TousLesEntetesReponse().starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_NE(requete.TousLesEntetesReponse().find("X-Essai: 1\r\n"), std::string::npos);
  const std::string recue = serveur.Premiere();
  EXPECT_TRUE(recue.starts_with("GET /chemin?x=1 HTTP/1.1\r\n")) << recue;
  EXPECT_NE(recue.find("X-Demande: oui\r\n"), std::string::npos);
  EXPECT_NE(recue.find("Pragma: no-cache\r\n"), std::string::npos);
  EXPECT_NE(recue.find("User-Agent: calvane_shared_tests\r\n"), std::string::npos);
}

TEST_F(ClientHttp, BodyIsSentWhole) {
  TServeurHttpEssai serveur("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
  TClientHttp client("127.0.0.1", serveur.Serveur->Port());
  TRequeteHttp requete(client, "POST", "/f", false, false, "HTTP/1.1");
  requete.Executer("a=1&b=\xc3\xa9\n", "Content-Type: application/x-www-form-urlencoded", false);
  EXPECT_EQ(requete.StatutReponse(), "204");
  EXPECT_TRUE(serveur.Premiere().ends_with("\r\n\r\na=1&b=\xc3\xa9\n")) << serveur.Premiere();
}

struct TCasTailleMaximale {
  const char* Nom;
  std::optional<uint64_t> Limite;
  size_t TailleCorps;
  bool Lue;
};

class ClientHttpTailleMaximale : public ::testing::TestWithParam<TCasTailleMaximale> {
 protected:
  void TearDown() override { TSingletonSessionWinHttp::Finaliser(); }
};

TEST_P(ClientHttpTailleMaximale, ABodyPastTheLimitFailsTheExchangeAndSaysSo) {
  const TCasTailleMaximale& cas = GetParam();
  TServeurHttpEssai serveur("HTTP/1.1 200 OK\r\nContent-Length: " +
                            std::to_string(cas.TailleCorps) + "\r\nConnection: close\r\n\r\n" +
                            std::string(cas.TailleCorps, 'c'));
  TClientHttp client("127.0.0.1", serveur.Serveur->Port());
  TRequeteHttp requete(client, "GET", "/", false, false, "HTTP/1.1");
  if (cas.Limite) requete.AffecterTailleMaximaleReponse(*cas.Limite);
  if (cas.Lue) {
    requete.Executer("", "", false);
    EXPECT_EQ(requete.Reponse().size(), cas.TailleCorps);
    EXPECT_FALSE(requete.ReponseTropGrande());
    return;
  }
  try {
    requete.Executer("", "", false);
    FAIL() << "the body was taken whole";
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Code(), 12152u);
  }
  EXPECT_TRUE(requete.ReponseTropGrande());
  EXPECT_TRUE(requete.Reponse().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ClientHttpTailleMaximale,
    ::testing::Values(TCasTailleMaximale{"AtTheLimit", 1000, 1000, true},
                      TCasTailleMaximale{"OneBytePast", 1000, 1001, false},
                      TCasTailleMaximale{"FarPast", 10, 100000, false},
                      TCasTailleMaximale{"NoLimitGivenKeepsTheTransportBound", std::nullopt,
                                         size_t{1} << 20, true}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(ClientHttp, TheTooLargeMarkIsClearedByTheNextExchange) {
  TServeurHttpEssai serveur("HTTP/1.1 200 OK\r\nContent-Length: 20\r\nConnection: close\r\n\r\n" +
                            std::string(20, 'c'));
  TClientHttp client("127.0.0.1", serveur.Serveur->Port());
  TRequeteHttp requete(client, "GET", "/", false, false, "HTTP/1.1");
  requete.AffecterTailleMaximaleReponse(10);
  EXPECT_THROW(requete.Executer("", "", false), EExceptionWinhttp);
  ASSERT_TRUE(requete.ReponseTropGrande());
  requete.AffecterTailleMaximaleReponse(20);
  requete.Executer("", "", false);
  EXPECT_FALSE(requete.ReponseTropGrande());
  EXPECT_EQ(requete.Reponse(), std::string(20, 'c'));
}

TEST_F(ClientHttp, OldSquidProxyRefusingWindowsAuthenticationIsNamed) {
  TServeurHttpEssai serveur(
      "HTTP/1.0 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\n"
      "Via: 1.0 cache (squid/2.6.STABLE21)\r\nContent-Length: 0\r\n\r\n");
  TClientHttp client("127.0.0.1", serveur.Serveur->Port());
  TRequeteHttp requete(client, "GET", "/", false, false, "HTTP/1.1");
  try {
    requete.Executer("", "", true);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().starts_with(
        "L'authentification Windows a échoué car vous utilisez la version 2.6 de Squid qui ne "
        "gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\nHTTP/1.0 407"))
        << e.Message();
  }
}

TEST_F(ClientHttp, VersionCheckCases) {
  const std::string ntlm = "HTTP/1.0 407 x\r\nProxy-Authenticate: NTLM\r\n\r\n";
  EXPECT_NO_THROW(VerifierVersionHttpReponse("HTTP/1.1", "HTTP/1.1", "407", ntlm));
  EXPECT_NO_THROW(VerifierVersionHttpReponse("HTTP/1.1", "HTTP/1.0", "200", ntlm));
  EXPECT_NO_THROW(VerifierVersionHttpReponse("HTTP/1.1", "HTTP/1.0", "407",
                                             "HTTP/1.0 407 x\r\nProxy-Authenticate: Basic\r\n"));
  try {
    VerifierVersionHttpReponse("HTTP/1.1", "HTTP/1.0", "407", ntlm);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas "
              "HTTP version 1.1\r\nEntêtes HTTP :\r\n" +
                  ntlm);
  }
}

TEST_F(ClientHttp, RequestsGoThroughTheConfiguredProxy) {
  TServeurHttpEssai proxy("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  struct TAbonne : TObjetInterfacable, virtual IAbonneReinitWinhttp {
    CALVANE_INTERFACES(TObjetInterfacable, IAbonneReinitWinhttp)
   public:
    int Appels = 0;
    void SurReinitParamWinhttp() override { ++Appels; }
  };
  const auto abonne = Creer<TAbonne>();
  TSingletonSessionWinHttp::AbonnerPourReinit(abonne);
  TSingletonSessionWinHttp::Reinitialiser(
      {ACCES_PROXY_NOMME, "127.0.0.1:" + std::to_string(proxy.Serveur->Port()), ""});
  EXPECT_EQ(abonne->Appels, 1);
  TClientHttp client("serveur.invalid", 80);
  TRequeteHttp requete(client, "GET", "/page", false, false, "HTTP/1.1");
  requete.Executer("", "", false);
  EXPECT_EQ(requete.Reponse(), "ok");
  EXPECT_TRUE(proxy.Premiere().starts_with("GET http://serveur.invalid/page HTTP/1.1\r\n"))
      << "[" << proxy.Premiere() << "]";
  TSingletonSessionWinHttp::DesabonnerPourReinit(abonne);
  TSingletonSessionWinHttp::Reinitialiser({});
  EXPECT_EQ(abonne->Appels, 1);
}

TEST_F(ClientHttp, FailuresCarryTheirCode) {
  uint16_t port;
  {
    TServeurEssai ferme([](TConnexionEssai&) {});
    port = ferme.Port();
  }
  TClientHttp client("127.0.0.1", port);
  TRequeteHttp requete(client, "GET", "/", false, false, "HTTP/1.1");
  try {
    requete.Executer("", "", false);
    FAIL();
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Code(), 12029u);
    EXPECT_EQ(e.Message(),
              "Échec de la requête http (0x00002EFD) : La connexion avec le serveur n'a pas pu "
              "être établie.");
  }
}

TEST_F(ClientHttp, ErrorTexts) {
  EXPECT_EQ(MessageErreurWinhttp(0), "Échec de la requête http");
  EXPECT_EQ(MessageErreurWinhttp(12178),
            "Échec de la requête http (0x00002F92) : Auncun proxy n'a pu être localisé pour "
            "l'URL spécifiée.");
  EXPECT_EQ(MessageErreurWinhttp(1),
            "Échec de la requête http (0x00000001) : Erreur non précisée.");
}

// A server that reads the request, tells that it came, and never answers: it
// holds the connection until the client closes it (ten seconds at most).
class TServeurMuetEssai {
 public:
  TServeurMuetEssai()
      : FServeur([this](TConnexionEssai& c) {
          c.LireJusquA("\r\n\r\n");
          // A client that connects again is held the same way.
          if (!FSignalee.exchange(true)) FRecue.set_value();
          c.SetDelaiLecture(10000);
          c.Lire(1);
        }) {}
  uint16_t Port() const { return FServeur.Port(); }
  // Whether the request came within ten seconds.
  bool RequeteRecue() {
    return FRecueAttendue.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  }

 private:
  std::atomic<bool> FSignalee{false};
  std::promise<void> FRecue;
  std::future<void> FRecueAttendue = FRecue.get_future();
  TServeurEssai FServeur;
};

TEST_F(ClientHttp, InterruptionEndsTheWaitWithAnAbort) {
  TServeurMuetEssai muet;
  TClientHttp client("127.0.0.1", muet.Port());
  TRequeteHttp requete(client, "GET", "/", false, false, "HTTP/1.1");
  // Interrupted once the request is on its way, while the client waits for the answer.
  std::thread interrupteur([&] {
    EXPECT_TRUE(muet.RequeteRecue());
    requete.Interrompre();
  });
  EXPECT_THROW(requete.Executer("", "", false), EAbort);
  interrupteur.join();
}

}  // namespace
}  // namespace calvane

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/mainloop/BouclePrincipale.h"
#include "shared/attente/ImplAttenteRetourAsynchrone.h"
#include "shared/internet/Certificat.h"

namespace calvane {
namespace {

TEST(ClientHttpAvecAttente, TheMainLoopKeepsRunningWhileTheRequestWaits) {
  TBouclePrincipale boucle;
  // The server answers only once the main loop has run the timer a few times
  // (or after ten seconds, when the loop stood still during the request).
  std::mutex verrou;
  std::condition_variable passage;
  int minuteries = 0;
  TServeurEssai lent([&](TConnexionEssai& c) {
    c.LireJusquA("\r\n\r\n");
    {
      std::unique_lock attente(verrou);
      passage.wait_for(attente, std::chrono::seconds(10), [&] { return minuteries > 3; });
    }
    c.Ecrire("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nfin");
  });
  boucle.DemarrerMinuterie(std::chrono::milliseconds(20), true, [&] {
    std::lock_guard garde(verrou);
    ++minuteries;
    passage.notify_all();
  });
  TClientHttp client(CreerAttenteRetourAsynchrone(boucle), "127.0.0.1", lent.Port());
  TRequeteHttp requete(client, "GET", "/", false, false, "HTTP/1.1");
  requete.Executer("", "", false);
  EXPECT_EQ(requete.Reponse(), "fin");
  std::lock_guard garde(verrou);
  EXPECT_GT(minuteries, 3);
}

struct TCasFinAttente {
  const char* Nom;
  bool ParInterruption;  // else by the end of the main loop
  const char* Message;
};

class ClientHttpFinAttente : public testing::TestWithParam<TCasFinAttente> {};

TEST_P(ClientHttpFinAttente, EndsTheRequestWithAnAbort) {
  TBouclePrincipale boucle;
  TServeurMuetEssai muet;
  const TRef<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone(boucle);
  boucle.DemarrerMinuterie(std::chrono::milliseconds(100), false, [&] {
    if (GetParam().ParInterruption)
      attente->Interrompre();
    else
      boucle.Quitter();
  });
  TClientHttp client(attente, "127.0.0.1", muet.Port());
  TRequeteHttp requete(client, "GET", "/", false, false, "HTTP/1.1");
  const auto debut = std::chrono::steady_clock::now();
  try {
    requete.Executer("", "", false);
    ADD_FAILURE() << "no abort";
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message(), GetParam().Message);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(1400));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ClientHttpFinAttente,
    testing::Values(TCasFinAttente{"Interruption", true, "Le traitement a été interrompu."},
                    TCasFinAttente{"FinBoucle", false, "Fermeture de l'application en cours"}),
    [](const testing::TestParamInfo<TCasFinAttente>& AInfo) { return AInfo.param.Nom; });

std::string LireDonnee(const std::string& ANom) {
  std::ifstream flux(std::string(CALVANE_TEST_DATA) + "/" + ANom, std::ios::binary);
  std::stringstream texte;
  texte << flux.rdbuf();
  return texte.str();
}

class ClientHttpCertificat : public testing::Test {
 protected:
  void SetUp() override { ::setenv("SSL_CERT_FILE", KCertificatEssai.c_str(), 1); }
  void TearDown() override { ::unsetenv("SSL_CERT_FILE"); }
};

TEST_F(ClientHttpCertificat, TheClientCertificateIsPresentedWhenTheServerAsksForOne) {
  std::mutex verrou;
  std::string sujet = "(aucun)";
  TServeurEssai serveur([&](TConnexionEssai& c) {
    c.DemarrerTLS(KCertificatEssai, KCleEssai, true);
    c.LireJusquA("\r\n\r\n");
    {
      std::lock_guard garde(verrou);
      sujet = c.SujetCertificatClient();
    }
    c.Ecrire("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  });
  const TRef<ICertificat> certificat =
      CertificatDepuisPem(LireDonnee("certificat-essai.pem") + LireDonnee("cle-essai.pem"));
  TClientHttp client("localhost", serveur.Port());
  TRequeteHttp requete(client, "GET", "/", true, false, "HTTP/1.1");
  requete.AjouterCertificatClient(certificat);
  requete.Executer("", "", false);
  EXPECT_EQ(requete.Reponse(), "ok");
  std::lock_guard garde(verrou);
  EXPECT_NE(sujet.find("CN=" + certificat->Nom(1)), std::string::npos) << sujet;
}

TEST_F(ClientHttpCertificat, ACertificateWithoutItsKeyIsRefused) {
  const TRef<ICertificat> certificat = CertificatDepuisPem(LireDonnee("certificat-essai.pem"));
  TClientHttp client("localhost", 443);
  TRequeteHttp requete(client, "GET", "/", true, false, "HTTP/1.1");
  try {
    requete.AjouterCertificatClient(certificat);
    ADD_FAILURE() << "accepted";
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Message(), MessageErreurWinhttp(12185));
  }
}

}  // namespace
}  // namespace calvane
