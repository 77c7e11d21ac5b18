#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/proxy/ProxysAutomatiques.h"
#include "shared/attente/ImplAttenteRetourAsynchrone.h"
#include "shared/internet/SessionWinHttp.h"

namespace calvane {

class TCustomTraceur;
struct IProgression;

// Result flags of an Internet access test.
inline constexpr uint8_t TAI_NomResolu = 0x01;
inline constexpr uint8_t TAI_NomEditeurResolu = 0x02;
inline constexpr uint8_t TAI_Http = 0x04;
inline constexpr uint8_t TAI_HttpEditeur = 0x08;
inline constexpr uint8_t TAI_Https = 0x10;
inline constexpr uint8_t TAI_HttpsEditeur = 0x20;
// One site answered both requests: Internet is reachable.
inline constexpr uint8_t TAI_InternetAccessible = 0x40;
inline constexpr uint8_t TAI_EditeurAccessible = 0x80;

// A site the test tries, with its ports.
struct TypeSiteTest {
  std::string Hote;
  uint16_t PortHttp = 80;
  uint16_t PortHttps = 443;
};

// The sites of the test (settings): the maker's public site, tested with the path
// "trs.html", and two other well-known public sites, tested at their root.
struct TypeSitesTestAccesInternet {
  TypeSiteTest SiteEditeur{"www.quelm-sorbalint.fr"};
  std::array<TypeSiteTest, 2> AutresSites{TypeSiteTest{"www.debian.org"},
                                          TypeSiteTest{"www.wikipedia.org"}};
  // The proxies an automatic configuration gives for a URL (see ProxysPourUrl).
  std::function<std::vector<std::string>(const std::string& AUrl,
                                         const std::string& AConfiguration)>
      ProxysAutomatiques = &ProxysPourUrl;
};

// How an automatic proxy configuration is looked for.
inline constexpr uint32_t KAutoConfigDecouverte = 1;
inline constexpr uint32_t KAutoConfigFichier = 2;
struct TypeOptionsAutoConfigProxyHttp {
  uint32_t Options = 0;
  // The means of the discovery: 3 = DHCP and DNS.
  uint32_t OptionsWpad = 0;
  std::string UrlFichierPac;
  bool AuthNtlmAutorisee = false;
};

struct TypeResultatRequete {
  // The text of the error that ended the request; empty when it completed.
  std::string TexteException;
  std::string StatutReponse;
  std::string StrStatutReponse;
};

// What the requests to one site gave.
class TResultatAccesReelSite {
 public:
  TypeResultatRequete ResultatRequeteHttp;
  TypeResultatRequete ResultatRequeteHttps;
  // Both requests completed with the status 200.
  bool SiteAccessible() const;
  // One line per protocol: "Test protocole %s : Ok", "... : Erreur = %s" or
  // "... : Code retour = %s (%s)".
  std::string GetDetails() const;
};

// The requests run on ASession (nullopt: the process's), through the waiter when
// one is given (nil: blocking). ATrace may be nil; so may AProgression, the wait window that
// tells the user which site is tried and under which settings.

// One GET in HTTP/1.1; true when it completed (whatever its status).
bool TesterRequete(const std::optional<TypeSessionHttp>& ASession,
                   const TRef<IAttenteRetourAsynchrone>& AAttente, const std::string& AHote,
                   uint16_t APort, TCustomTraceur* ATrace, TypeResultatRequete& AResultat,
                   bool AHttps, const std::string& AChemin);
// Name resolution, then HTTP and HTTPS: flags 0x01, 0x04, 0x10 and 0x40.
uint8_t TesterSite(const std::optional<TypeSessionHttp>& ASession,
                   const TRef<IAttenteRetourAsynchrone>& AAttente, const TypeSiteTest& ASite,
                   TResultatAccesReelSite* AResultatSite, TCustomTraceur* ATrace,
                   const std::string& AChemin);
// The maker's site (its flags copied to the maker's bits), then, with the other
// sites and while Internet is not reached, each of them.
uint8_t TesterSitesAvecSession(const std::optional<TypeSessionHttp>& ASession,
                               const TRef<IAttenteRetourAsynchrone>& AAttente,
                               TCustomTraceur* ATrace, bool AAvecAutresSites,
                               TResultatAccesReelSite* AResultatSite,
                               const TypeSitesTestAccesInternet& ASites,
                               IProgression* AProgression = nullptr);
// The test on the process's session, with the other sites.
uint8_t TesterSessionCourante(const TRef<IAttenteRetourAsynchrone>& AAttente,
                              TCustomTraceur* ATrace, const TypeSitesTestAccesInternet& ASites,
                              IProgression* AProgression = nullptr);
// The test on a session of its own with these proxy settings.
uint8_t TesterParametres(const TypeInfoProxyHttp& AParametres, const std::string& ATitre,
                         const TRef<IAttenteRetourAsynchrone>& AAttente, bool AAvecAutresSites,
                         TResultatAccesReelSite* AResultatSite, TCustomTraceur* ATrace,
                         const TypeSitesTestAccesInternet& ASites,
                         IProgression* AProgression = nullptr);
// The settings an automatic configuration gives for the maker's home page: its first answer
// that is no proxy or an HTTP proxy; nullopt when it gives none.
std::optional<TypeInfoProxyHttp> ChercherProxyPourUrl(
    const TypeOptionsAutoConfigProxyHttp& AOptions, const TypeSitesTestAccesInternet& ASites);
// Tries the system's settings, no proxy, then Firefox's (every "prefs.js" under
// ADossierFirefox: its proxy, or with AAutoConfig its configuration file), then with
// AAutoConfig the network's discovery, and gives the first that reaches Internet.
bool ChercherParametresProxy(TypeInfoProxyHttp& AParametres,
                             const TRef<IAttenteRetourAsynchrone>& AAttente,
                             const std::string& ADossierFirefox, TCustomTraceur* ATrace,
                             const TypeSitesTestAccesInternet& ASites, bool AAutoConfig = true,
                             IProgression* AProgression = nullptr);
// The proxy that a Firefox "prefs.js" text names: false when it names no HTTP proxy.
bool ParametresProxyFirefox(const std::string& APrefs, TypeInfoProxyHttp& AParametres);
// The configuration file that a Firefox "prefs.js" text names; empty when none.
std::string UrlConfigAutomatiqueFirefox(const std::string& APrefs);
// The folder of Firefox's profiles: "$HOME/.mozilla/firefox".
std::string DossierProfilsFirefox();

}  // namespace calvane
