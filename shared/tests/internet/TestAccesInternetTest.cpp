#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/essai/PortFerme.h"
#include "platform/essai/ServeurEssai.h"
#include "shared/internet/TestAccesInternet.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ConfigAdminWindows.h"
#include "shared/tests/internet/CertificatsEssai.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A site on this machine: HTTP and HTTPS servers answering every request.
struct TSiteEssai {
  explicit TSiteEssai(std::string AStatut = "200 OK")
      : Http([AStatut](TConnexionEssai& c) { Repondre(c, AStatut); }),
        Https([AStatut](TConnexionEssai& c) {
          c.DemarrerTLS(KCertificatEssai, KCleEssai);
          Repondre(c, AStatut);
        }) {}
  static void Repondre(TConnexionEssai& AConnexion, const std::string& AStatut) {
    AConnexion.LireJusquA("\r\n\r\n");
    AConnexion.Ecrire("HTTP/1.1 " + AStatut + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  }
  TypeSiteTest Site() { return {"localhost", Http.Port(), Https.Port()}; }
  TServeurEssai Http;
  TServeurEssai Https;
};

const TypeSiteTest KSiteInconnu{"hote.invalid", 80, 443};

class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string& ATitre, int32_t,
                        uint16_t, int32_t, bool, bool) override {
    FVus.push_back(ATitre + "|" + AMessage);
    return KReponseOui;
  }
  int32_t MessageTemporise(const std::string&, const std::string&, int32_t, int32_t, uint16_t,
                           bool) override {
    return KReponseOui;
  }
  std::vector<std::string> FVus;
};

class TestAccesInternet : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SSL_CERT_FILE", KCertificatEssai.c_str(), 1);
    FHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", FDossier.Chemin().c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("SSL_CERT_FILE");
    ::setenv("HOME", FHome.c_str(), 1);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    TSingletonSessionWinHttp::Finaliser();
  }
  TRef<TMessagesEssai> Messages() {
    auto messages = Creer<TMessagesEssai>();
    TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
        Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(messages)));
    return messages;
  }
  TDossierEssai FDossier;
  std::string FHome;
};

TEST_F(TestAccesInternet, ASiteAnsweringBothProtocolsIsReached) {
  TSiteEssai site;
  TResultatAccesReelSite resultat;
  EXPECT_EQ(TesterSite(std::nullopt, nullptr, site.Site(), &resultat, nullptr, "trs.html"),
            TAI_NomResolu | TAI_Http | TAI_Https | TAI_InternetAccessible);
  EXPECT_TRUE(resultat.SiteAccessible());
  EXPECT_EQ(resultat.GetDetails(), "Test protocole http : Ok\r\nTest protocole https : Ok");
}

TEST_F(TestAccesInternet, DetailsTellTheErrorOrTheStatusOfEachProtocol) {
  TSiteEssai site("404 Not Found");
  TypeSiteTest sansHttps = site.Site();
  const TPortFerme ferme;
  sansHttps.PortHttps = ferme.Port();
  TResultatAccesReelSite resultat;
  EXPECT_EQ(TesterSite(std::nullopt, nullptr, sansHttps, &resultat, nullptr, ""),
            TAI_NomResolu | TAI_Http);
  EXPECT_FALSE(resultat.SiteAccessible());
  const std::string details = resultat.GetDetails();
  EXPECT_TRUE(details.starts_with(
      "Test protocole http : Code retour = 404 (Not Found)\r\nTest protocole https : Erreur = "))
      << details;
}

TEST_F(TestAccesInternet, TheOtherSitesAreTriedOnlyWhileTheMakerSiteFails) {
  TSiteEssai autre;
  TSiteEssai editeur;
  TypeSitesTestAccesInternet sites;
  sites.SiteEditeur = editeur.Site();
  const TPortFerme ferme;
  sites.SiteEditeur.PortHttps = ferme.Port();
  sites.AutresSites = {KSiteInconnu, autre.Site()};
  TResultatAccesReelSite resultat;
  EXPECT_EQ(TesterSitesAvecSession(std::nullopt, nullptr, nullptr, true, &resultat, sites),
            TAI_NomResolu | TAI_NomEditeurResolu | TAI_Http | TAI_HttpEditeur | TAI_Https |
                TAI_InternetAccessible);
  EXPECT_EQ(TesterSitesAvecSession(std::nullopt, nullptr, nullptr, false, &resultat, sites),
            TAI_NomResolu | TAI_NomEditeurResolu | TAI_Http | TAI_HttpEditeur);
  sites.SiteEditeur = editeur.Site();
  EXPECT_EQ(TesterSitesAvecSession(std::nullopt, nullptr, nullptr, true, &resultat, sites), 0xFF);
}

TEST_F(TestAccesInternet, FirefoxPreferencesGiveTheProxy) {
  struct TCas {
    const char* Nom;
    std::string Prefs;
    bool Trouve;
    std::string Proxy;
  };
  const std::string sansProxy = "user_pref(\"network.proxy.no_proxies_on\", \"localhost\");\n";
  const TCas cas[] = {
      {"meme hote",
       sansProxy + "user_pref(\"network.proxy.http\", \"Proxy.lan\");\n"
                   "user_pref(\"network.proxy.http_port\", 3128);\n"
                   "user_pref(\"network.proxy.ssl\", \"proxy.lan\");\n"
                   "user_pref(\"network.proxy.ssl_port\", 3128);\n",
       true, "Proxy.lan:3128"},
      {"port zero",
       "user_pref(\"network.proxy.http\", \"p\");\nuser_pref(\"network.proxy.http_port\", 0);\n",
       true, "http=p"},
      {"deux hotes",
       "user_pref(\"network.proxy.http\", \"a\");\nuser_pref(\"network.proxy.http_port\", 1);\n"
       "user_pref(\"network.proxy.ssl\", \"b\");\nuser_pref(\"network.proxy.ssl_port\", 2);\n",
       true, "http=a:1;https=b:2"},
      {"sans proxy http", "user_pref(\"network.proxy.ssl\", \"b\");\n", false, ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeInfoProxyHttp parametres;
    ASSERT_EQ(ParametresProxyFirefox(c.Prefs, parametres), c.Trouve);
    if (!c.Trouve) continue;
    EXPECT_EQ(parametres.GenreConfig, ACCES_PROXY_NOMME);
    EXPECT_EQ(parametres.ServeurProxy, c.Proxy);
  }
  TypeInfoProxyHttp parametres;
  ASSERT_TRUE(ParametresProxyFirefox(cas[0].Prefs, parametres));
  EXPECT_EQ(parametres.PasDeProxyPour, "localhost");
}

TEST_F(TestAccesInternet, TheCheckTellsWhenInternetIsReached) {
  TSiteEssai site;
  TypeSitesTestAccesInternet sites;
  sites.SiteEditeur = site.Site();
  const auto messages = Messages();
  EXPECT_TRUE(VerifierAccesInternet(true, nullptr, sites));
  ASSERT_EQ(messages->FVus.size(), 1u);
  EXPECT_TRUE(messages->FVus[0].ends_with(" parvient à accéder à internet.")) << messages->FVus[0];
  EXPECT_TRUE(VerifierAccesInternet(false, nullptr, sites));
  EXPECT_EQ(messages->FVus.size(), 1u);
}

TEST_F(TestAccesInternet, AnUnknownNameGivesTheDnsMessageWithTheMakerHost) {
  TypeSitesTestAccesInternet sites;
  sites.SiteEditeur = KSiteInconnu;
  sites.AutresSites = {KSiteInconnu, KSiteInconnu};
  const auto messages = Messages();
  EXPECT_FALSE(VerifierAccesInternet(true, nullptr, sites));
  ASSERT_EQ(messages->FVus.size(), 1u);
  EXPECT_TRUE(messages->FVus[0].ends_with(
      " ne parvient pas à accéder à internet.|Votre serveur DNS ne connaît pas l'adresse "
      "hote.invalid.\r\nVeuillez contacter votre administrateur réseau."))
      << messages->FVus[0];
}

TEST_F(TestAccesInternet, AResolvedButUnreachableSiteGivesTheChecklist) {
  TypeSitesTestAccesInternet sites;
  const TPortFerme fermeHttp;
  const TPortFerme fermeHttps;
  sites.SiteEditeur = {"localhost", fermeHttp.Port(), fermeHttps.Port()};
  sites.AutresSites = {KSiteInconnu, KSiteInconnu};
  const auto messages = Messages();
  EXPECT_FALSE(VerifierAccesInternet(true, nullptr, sites));
  ASSERT_EQ(messages->FVus.size(), 1u);
  EXPECT_NE(messages->FVus[0].find("|- Vérifiez que toutes les mises à jour Windows"),
            std::string::npos);
  EXPECT_EQ(messages->FVus[0].find("%0:s"), std::string::npos);
}

struct CasAutoConfig {
  const char* Nom;
  TypeOptionsAutoConfigProxyHttp Options;
  std::vector<std::string> Reponses;
  const char* Configuration;  // asked of the library; empty: not asked
  std::optional<TypeInfoProxyHttp> Attendu;
};

class AutoConfigProxy : public testing::TestWithParam<CasAutoConfig> {};

TEST_P(AutoConfigProxy, TheFirstAnswerWithoutOrThroughAnHttpProxyIsKept) {
  const CasAutoConfig& cas = GetParam();
  TypeSitesTestAccesInternet sites;
  sites.SiteEditeur.Hote = "editeur.test";
  std::vector<std::string> demandes;
  sites.ProxysAutomatiques = [&](const std::string& AUrl, const std::string& AConfiguration) {
    demandes.push_back(AUrl + " " + AConfiguration);
    return cas.Reponses;
  };
  const std::optional<TypeInfoProxyHttp> trouve = ChercherProxyPourUrl(cas.Options, sites);
  if (*cas.Configuration == 0)
    EXPECT_TRUE(demandes.empty());
  else
    EXPECT_EQ(demandes,
              std::vector<std::string>{std::string("http://editeur.test/ ") + cas.Configuration});
  ASSERT_EQ(trouve.has_value(), cas.Attendu.has_value());
  if (!trouve) return;
  EXPECT_EQ(trouve->GenreConfig, cas.Attendu->GenreConfig);
  EXPECT_EQ(trouve->ServeurProxy, cas.Attendu->ServeurProxy);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, AutoConfigProxy,
    testing::Values(
        CasAutoConfig{"Fichier",
                      {KAutoConfigFichier, 0, "http://127.0.0.1/proxy.pac", true},
                      {"socks://s:1080", "http://proxy.lan:3128/", "direct://"},
                      "pac+http://127.0.0.1/proxy.pac",
                      TypeInfoProxyHttp{ACCES_PROXY_NOMME, "proxy.lan:3128", {}}},
        CasAutoConfig{"Decouverte",
                      {KAutoConfigDecouverte, 3, {}, true},
                      {"direct://"},
                      "wpad://",
                      TypeInfoProxyHttp{ACCES_SANS_PROXY, {}, {}}},
        CasAutoConfig{"RienDUtilisable",
                      {KAutoConfigDecouverte, 3, {}, true},
                      {"socks://s:1080"},
                      "wpad://",
                      std::nullopt},
        CasAutoConfig{"FichierSansAdresse",
                      {KAutoConfigFichier, 0, {}, true},
                      {"direct://"},
                      "",
                      std::nullopt},
        CasAutoConfig{
            "SansOption", {0, 0, "http://x/p.pac", true}, {"direct://"}, "", std::nullopt}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(TestAccesInternet, FirefoxsConfigurationFileThenTheDiscoveryAreTriedOnlyWhenAllowed) {
  const fs::path dossier =
      fs::temp_directory_path() / ("calvane-firefox-" + std::to_string(std::random_device{}()));
  fs::create_directories(dossier / "profil");
  std::ofstream(dossier / "profil" / "prefs.js")
      << "user_pref(\"network.proxy.autoconfig_url\", \"http://127.0.0.1/ff.pac\");\n";
  EXPECT_EQ(UrlConfigAutomatiqueFirefox("user_pref(\"network.proxy.autoconfig_url\", \" u \");"),
            "u");
  TypeSitesTestAccesInternet sites;
  const TPortFerme ferme;
  sites.SiteEditeur = {"localhost", ferme.Port(), ferme.Port()};
  sites.AutresSites = {KSiteInconnu, KSiteInconnu};
  std::vector<std::string> configurations;
  sites.ProxysAutomatiques = [&](const std::string&, const std::string& AConfiguration) {
    configurations.push_back(AConfiguration);
    return std::vector<std::string>{};
  };
  TypeInfoProxyHttp trouves;
  EXPECT_FALSE(ChercherParametresProxy(trouves, nullptr, dossier.string(), nullptr, sites, false));
  EXPECT_TRUE(configurations.empty());
  EXPECT_FALSE(ChercherParametresProxy(trouves, nullptr, dossier.string(), nullptr, sites, true));
  EXPECT_EQ(configurations, (std::vector<std::string>{"pac+http://127.0.0.1/ff.pac", "wpad://"}));
  std::error_code erreur;
  fs::remove_all(dossier, erreur);
}

}  // namespace
}  // namespace calvane
