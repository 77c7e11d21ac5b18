#include "shared/internet/TestAccesInternet.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Traceur.h"
#include "platform/reseau/Resolution.h"
#include "platform/texte/ComparaisonLocale.h"
#include "shared/administration/I_Progression.h"
#include "shared/internet/ClientHttp.h"

namespace calvane {

namespace {

constexpr const char* KAgentUtilisateurTest = "Test de connexion des paramètres utilisateur";
const std::string KEtoiles(47, '*');
// The host was not found (the text the failure is traced with).
constexpr uint32_t KHoteInconnu = 11001;
// A "prefs.js" larger than this is not read.
constexpr std::uintmax_t KTailleMaximalePrefs = 16u << 20;
// Profiles are not looked for deeper than this under the folder.
constexpr int KProfondeurMaximale = 4;

void Tracer(TCustomTraceur* ATrace, const std::string& ATexte) {
  if (ATrace) ATrace->TracerChaine(ATexte);
}

std::string Nettoyer(std::string ATexte) {
  const size_t debut = ATexte.find_first_not_of(" \t\r");
  if (debut == std::string::npos) return {};
  const size_t fin = ATexte.find_last_not_of(" \t\r");
  return ATexte.substr(debut, fin - debut + 1);
}

// The text between the third and the fourth double quote.
std::string ValeurEntreGuillemets(const std::string& ALigne) {
  size_t position = 0;
  for (int i = 0; i < 3; ++i) {
    position = ALigne.find('"', position);
    if (position == std::string::npos) return {};
    ++position;
  }
  const size_t fin = ALigne.find('"', position);
  return Nettoyer(ALigne.substr(position, fin == std::string::npos ? fin : fin - position));
}

// The text after the preference's name (its closing double quote: a number has no
// quotes of its own) without commas, blanks, semicolons and closing brackets.
std::string ValeurNombre(const std::string& ALigne) {
  size_t position = 0;
  for (int i = 0; i < 2; ++i) {
    position = ALigne.find('"', position);
    if (position == std::string::npos) return {};
    ++position;
  }
  std::string valeur = ALigne.substr(position);
  ChaineSupprimerCaracteres(valeur, ", ;)\t\r");
  return Nettoyer(valeur);
}

}  // namespace

bool TResultatAccesReelSite::SiteAccessible() const {
  return ResultatRequeteHttp.TexteException.empty() && ResultatRequeteHttp.StatutReponse == "200" &&
         ResultatRequeteHttps.TexteException.empty() && ResultatRequeteHttps.StatutReponse == "200";
}

std::string TResultatAccesReelSite::GetDetails() const {
  auto ligne = [](const char* AProtocole, const TypeResultatRequete& AResultat) {
    if (!AResultat.TexteException.empty())
      return Formater("Test protocole %s : Erreur = %s", {AProtocole, AResultat.TexteException});
    if (AResultat.StatutReponse == "200") return Formater("Test protocole %s : Ok", {AProtocole});
    return Formater("Test protocole %s : Code retour = %s (%s)",
                    {AProtocole, AResultat.StatutReponse, AResultat.StrStatutReponse});
  };
  return ligne("http", ResultatRequeteHttp) + "\r\n" + ligne("https", ResultatRequeteHttps);
}

bool TesterRequete(const std::optional<TypeSessionHttp>& ASession,
                   const TRef<IAttenteRetourAsynchrone>& AAttente, const std::string& AHote,
                   uint16_t APort, TCustomTraceur* ATrace, TypeResultatRequete& AResultat,
                   bool AHttps, const std::string& AChemin) {
  AResultat = {};
  try {
    TClientHttp client(AAttente, AHote, APort, ASession);
    TRequeteHttp requete(client, "GET", AChemin, AHttps, false, "HTTP/1.1");
    requete.AffecterTimeOuts(2000, 10000, 10000, 10000);
    requete.Executer("", "", false);
    AResultat.StatutReponse = requete.StatutReponse();
    AResultat.StrStatutReponse = requete.StrStatutReponse();
    Tracer(ATrace, "La connexion a pu être établie à partir de ce poste.");
    Tracer(ATrace,
           Formater("Code http %s (%s)", {AResultat.StatutReponse, AResultat.StrStatutReponse}));
    return true;
  } catch (const std::exception& e) {
    AResultat.TexteException = e.what();
    Tracer(ATrace, "La connexion a échoué à partir de ce poste.");
    Tracer(ATrace, AResultat.TexteException);
    return false;
  }
}

uint8_t TesterSite(const std::optional<TypeSessionHttp>& ASession,
                   const TRef<IAttenteRetourAsynchrone>& AAttente, const TypeSiteTest& ASite,
                   TResultatAccesReelSite* AResultatSite, TCustomTraceur* ATrace,
                   const std::string& AChemin) {
  Tracer(ATrace, "Tentative résolution DNS de " + ASite.Hote);
  if (AdressesIPv4(ASite.Hote).empty()) {
    Tracer(ATrace, Formater("Échec de la résolution DNS de %0:s (0x%1:.8x) : %2:s",
                            {ASite.Hote, KHoteInconnu, "Hôte inconnu."}));
    return 0;
  }
  uint8_t drapeaux = TAI_NomResolu;
  Tracer(ATrace, "Fin tentative résolution DNS de " + ASite.Hote);
  TypeResultatRequete resultat;
  Tracer(ATrace, "Test http sur http://" + ASite.Hote);
  if (TesterRequete(ASession, AAttente, ASite.Hote, ASite.PortHttp, ATrace, resultat, false,
                    AChemin))
    drapeaux |= TAI_Http;
  if (AResultatSite) AResultatSite->ResultatRequeteHttp = resultat;
  Tracer(ATrace, "Test https sur https://" + ASite.Hote);
  if (TesterRequete(ASession, AAttente, ASite.Hote, ASite.PortHttps, ATrace, resultat, true,
                    AChemin))
    drapeaux |= TAI_Https;
  if (AResultatSite) AResultatSite->ResultatRequeteHttps = resultat;
  if ((drapeaux & TAI_Http) && (drapeaux & TAI_Https)) drapeaux |= TAI_InternetAccessible;
  return drapeaux;
}

uint8_t TesterSitesAvecSession(const std::optional<TypeSessionHttp>& ASession,
                               const TRef<IAttenteRetourAsynchrone>& AAttente,
                               TCustomTraceur* ATrace, bool AAvecAutresSites,
                               TResultatAccesReelSite* AResultatSite,
                               const TypeSitesTestAccesInternet& ASites,
                               IProgression* AProgression) {
  if (AProgression) AProgression->SetTexteInfo("Tentative d'accès au site d'Quelm-Sorbalint");
  uint8_t drapeaux =
      TesterSite(ASession, AAttente, ASites.SiteEditeur, AResultatSite, ATrace, "trs.html");
  // The maker's bits are the site's, one place higher.
  drapeaux |= static_cast<uint8_t>(
      (drapeaux & (TAI_NomResolu | TAI_Http | TAI_Https | TAI_InternetAccessible)) << 1);
  if (AAvecAutresSites)
    for (size_t rang = 0; rang < ASites.AutresSites.size(); ++rang) {
      if (drapeaux & TAI_InternetAccessible) break;
      if (AProgression)
        AProgression->SetTexteInfo(
            Formater("Tentative d'accès au site de test n°%d", {static_cast<int32_t>(rang + 1)}));
      drapeaux |= TesterSite(ASession, AAttente, ASites.AutresSites[rang], nullptr, ATrace, "");
    }
  return drapeaux;
}

uint8_t TesterSessionCourante(const TRef<IAttenteRetourAsynchrone>& AAttente,
                              TCustomTraceur* ATrace, const TypeSitesTestAccesInternet& ASites,
                              IProgression* AProgression) {
  Tracer(ATrace, KEtoiles);
  Tracer(ATrace, " Test sur session courante");
  Tracer(ATrace, KEtoiles);
  return TesterSitesAvecSession(std::nullopt, AAttente, ATrace, true, nullptr, ASites,
                                AProgression);
}

uint8_t TesterParametres(const TypeInfoProxyHttp& AParametres, const std::string& ATitre,
                         const TRef<IAttenteRetourAsynchrone>& AAttente, bool AAvecAutresSites,
                         TResultatAccesReelSite* AResultatSite, TCustomTraceur* ATrace,
                         const TypeSitesTestAccesInternet& ASites, IProgression* AProgression) {
  if (AProgression && !ATitre.empty()) AProgression->SetChangeTitre(ATitre);
  Tracer(ATrace, KEtoiles);
  Tracer(ATrace, ATitre);
  Tracer(ATrace, AParametres.GenreConfig == ACCES_SANS_PROXY
                     ? std::string("Test sans proxy")
                     : "Test avec proxy : " + AParametres.ServeurProxy);
  Tracer(ATrace, KEtoiles);
  return TesterSitesAvecSession(TypeSessionHttp{KAgentUtilisateurTest, AParametres}, AAttente,
                                ATrace, AAvecAutresSites, AResultatSite, ASites, AProgression);
}

bool ParametresProxyFirefox(const std::string& APrefs, TypeInfoProxyHttp& AParametres) {
  std::string hoteHttp, portHttp, hoteSsl, portSsl, sansProxy;
  std::istringstream lignes(APrefs);
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (ligne.starts_with("user_pref(\"network.proxy.http\""))
      hoteHttp = ValeurEntreGuillemets(ligne);
    else if (ligne.starts_with("user_pref(\"network.proxy.ssl\""))
      hoteSsl = ValeurEntreGuillemets(ligne);
    else if (ligne.starts_with("user_pref(\"network.proxy.no_proxies_on\""))
      sansProxy = ValeurEntreGuillemets(ligne);
    else if (ligne.starts_with("user_pref(\"network.proxy.http_port\""))
      portHttp = ValeurNombre(ligne);
    else if (ligne.starts_with("user_pref(\"network.proxy.ssl_port\""))
      portSsl = ValeurNombre(ligne);
  }
  if (hoteHttp.empty()) return false;
  if (!portHttp.empty() && portHttp != "0") hoteHttp = Formater("%s:%s", {hoteHttp, portHttp});
  if (!hoteSsl.empty() && !portSsl.empty() && portSsl != "0")
    hoteSsl = Formater("%s:%s", {hoteSsl, portSsl});
  std::string proxy;
  if (ComparerChainesSelon(hoteHttp, hoteSsl, kComparaisonIgnorerCasse) == 0) {
    proxy = hoteHttp;
  } else {
    proxy = Formater("http=%s", {hoteHttp});
    if (!hoteSsl.empty()) proxy += Formater(";https=%s", {hoteSsl});
  }
  AParametres = {ACCES_PROXY_NOMME, proxy, sansProxy};
  return true;
}

std::string UrlConfigAutomatiqueFirefox(const std::string& APrefs) {
  std::istringstream lignes(APrefs);
  for (std::string ligne; std::getline(lignes, ligne);)
    if (ligne.starts_with("user_pref(\"network.proxy.autoconfig_url\""))
      return ValeurEntreGuillemets(ligne);
  return {};
}

std::optional<TypeInfoProxyHttp> ChercherProxyPourUrl(
    const TypeOptionsAutoConfigProxyHttp& AOptions, const TypeSitesTestAccesInternet& ASites) {
  if (!ASites.ProxysAutomatiques) return std::nullopt;
  std::string configuration;
  if (AOptions.Options & KAutoConfigFichier) {
    if (AOptions.UrlFichierPac.empty()) return std::nullopt;
    configuration = "pac+" + AOptions.UrlFichierPac;
  } else if (AOptions.Options & KAutoConfigDecouverte) {
    configuration = "wpad://";
  } else {
    return std::nullopt;
  }
  const std::string url = "http://" + ASites.SiteEditeur.Hote + "/";
  for (const std::string& proxy : ASites.ProxysAutomatiques(url, configuration)) {
    if (proxy == "direct://") return TypeInfoProxyHttp{ACCES_SANS_PROXY, {}, {}};
    if (proxy.starts_with("http://") && proxy.size() > 7) {
      std::string serveur = proxy.substr(7);
      if (!serveur.empty() && serveur.back() == '/') serveur.pop_back();
      return TypeInfoProxyHttp{ACCES_PROXY_NOMME, serveur, {}};
    }
  }
  return std::nullopt;
}

std::string DossierProfilsFirefox() {
  const char* personnel = std::getenv("HOME");
  return personnel && *personnel ? std::string(personnel) + "/.mozilla/firefox" : std::string();
}

namespace {

// Every "prefs.js" under the folder, in the order found: its proxy, else its configuration
// file when the automatic configuration is allowed.
template <class E>
bool ChercherParametresProxyFirefox(E& AEssayer, const std::string& ADossierFirefox,
                                    bool AAutoConfig, const TypeSitesTestAccesInternet& ASites) {
  if (ADossierFirefox.empty()) return false;
  std::error_code erreur;
  std::filesystem::recursive_directory_iterator parcours(
      ADossierFirefox, std::filesystem::directory_options::skip_permission_denied, erreur);
  for (auto fin = std::filesystem::end(parcours); !erreur && parcours != fin;
       parcours.increment(erreur)) {
    if (parcours.depth() >= KProfondeurMaximale) parcours.disable_recursion_pending();
    const auto& entree = *parcours;
    std::error_code erreurFichier;
    if (entree.path().filename() != "prefs.js" || !entree.is_regular_file(erreurFichier) ||
        entree.file_size(erreurFichier) > KTailleMaximalePrefs)
      continue;
    std::ifstream flux(entree.path(), std::ios::binary);
    std::stringstream texte;
    texte << flux.rdbuf();
    TypeInfoProxyHttp firefox;
    if (ParametresProxyFirefox(texte.str(), firefox)) {
      if (AEssayer(firefox, "Tests avec les paramètres de Firefox")) return true;
      continue;
    }
    const std::string fichier = UrlConfigAutomatiqueFirefox(texte.str());
    if (!AAutoConfig || fichier.empty()) continue;
    const std::optional<TypeInfoProxyHttp> configures =
        ChercherProxyPourUrl({KAutoConfigFichier, 0, fichier, true}, ASites);
    if (configures && AEssayer(*configures, "Tests avec les paramètres de Firefox")) return true;
  }
  return false;
}

}  // namespace

bool ChercherParametresProxy(TypeInfoProxyHttp& AParametres,
                             const TRef<IAttenteRetourAsynchrone>& AAttente,
                             const std::string& ADossierFirefox, TCustomTraceur* ATrace,
                             const TypeSitesTestAccesInternet& ASites, bool AAutoConfig,
                             IProgression* AProgression) {
  auto essayer = [&](const TypeInfoProxyHttp& AEssai, const char* ATitre) {
    if (!(TesterParametres(AEssai, ATitre, AAttente, true, nullptr, ATrace, ASites, AProgression) &
          TAI_InternetAccessible))
      return false;
    AParametres = AEssai;
    return true;
  };
  if (essayer({ACCES_PROXY_DEFAUT, {}, {}}, "Tests avec les paramètres du système")) return true;
  if (essayer({ACCES_SANS_PROXY, {}, {}}, "Tests sans proxy http")) return true;
  if (ChercherParametresProxyFirefox(essayer, ADossierFirefox, AAutoConfig, ASites)) return true;
  if (!AAutoConfig) return false;
  const std::optional<TypeInfoProxyHttp> decouverts =
      ChercherProxyPourUrl({KAutoConfigDecouverte, 3, {}, true}, ASites);
  return decouverts && essayer(*decouverts, "Tests de découverte automatique des proxies http");
}

}  // namespace calvane
