#include "shared/systeme/ConfigAdminWindows.h"

#include <charconv>
#include <filesystem>

#include "foundation/texte/Format.h"
#include "platform/fichiers/AclDossier.h"
#include "platform/processus/Processus.h"
#include "platform/registre/MagasinCles.h"
#include "shared/application/InformationApplication.h"
#include "shared/internet/Type_UrlDecomposee.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

constexpr const char* KCleProxy = "SOFTWARE\\Quelm\\ProxyHttp";
// The access-denied code of the request layer's messages.
constexpr uint32_t KAccesRefuse = 5;

TMagasinCles Magasin() {
  return TMagasinCles(FichierRacineRegistre("machine"));
}

}  // namespace

void LireProxyWinHttp(TypeInfoProxyHttp& AInfoProxy) {
  AInfoProxy = {};
  try {
    const TMagasinCles magasin = Magasin();
    const std::string genre = magasin.LireValeur(KCleProxy, "GenreConfig").value_or("0");
    uint32_t valeur = 0;
    std::from_chars(genre.data(), genre.data() + genre.size(), valeur);
    AInfoProxy.GenreConfig = valeur;
    AInfoProxy.ServeurProxy = magasin.LireValeur(KCleProxy, "ServeurProxy").value_or("");
    AInfoProxy.PasDeProxyPour = magasin.LireValeur(KCleProxy, "PasDeProxyPour").value_or("");
  } catch (const std::exception&) {
    throw EExceptionWinhttp(KAccesRefuse);
  }
}

bool EcrireProxyWinHttp(const TypeInfoProxyHttp& AInfoProxy) {
  try {
    TMagasinCles magasin = Magasin();
    magasin.EcrireValeur(KCleProxy, "GenreConfig", std::to_string(AInfoProxy.GenreConfig));
    magasin.EcrireValeur(KCleProxy, "ServeurProxy", AInfoProxy.ServeurProxy);
    magasin.EcrireValeur(KCleProxy, "PasDeProxyPour", AInfoProxy.PasDeProxyPour);
  } catch (const std::exception&) {
    throw EExceptionWinhttp(KAccesRefuse);
  }
  return true;
}

namespace {

std::string NomProgramme() {
  if (const TRef<IInformationApplication> information = InformationApplication())
    return information->NomComplet();
  return std::filesystem::path(CheminExecutable()).stem().string();
}

constexpr const char* KVerificationsAccesInternet =
    "- Vérifiez que toutes les mises à jour Windows sont appliquées, y compris les mises à jour "
    "facultatives comme la mise à jour des certificats racines.\r\n\r\n- Vérifiez les "
    "paramètres de proxy depuis le menu \"Assistance > Administration des paramètres Windows "
    "...\".\r\n\r\n- Vérifiez que votre anti-virus ne bloque pas le processus %0:s.\r\n\r\n- "
    "Vérifiez que le pare-feu de votre ordinateur autorise le processus %0:s à utiliser les "
    "ports http (80) et https (443).\r\n\r\n- Le cas échéant, vérifiez que le pare-feu de "
    "votre réseau ne filtre pas ce qui transite par les ports http (80) et https (443).";

}  // namespace

uint32_t AutoriserUtilisateursDossier(const std::string& ADossier, bool AForcer) {
  return AutoriserGroupeDossier(ADossier, KGroupeUtilisateurs, AForcer);
}

bool VerifierAccesInternet(bool AAfficherSucces, const TRef<IAttenteRetourAsynchrone>& AAttente,
                           const TypeSitesTestAccesInternet& ASites) {
  try {
    const std::string nom = NomProgramme();
    const uint8_t drapeaux = TesterSessionCourante(AAttente, nullptr, ASites);
    if (drapeaux & TAI_InternetAccessible) {
      if (AAfficherSucces) MessageInformation(Formater("%s parvient à accéder à internet.", {nom}));
      return true;
    }
    TypeInfoProxyHttp trouves;
    if (ChercherParametresProxy(trouves, AAttente, DossierProfilsFirefox(), nullptr, ASites)) {
      if (MessageQuestion(Formater("%s ne parvient pas à accéder à internet mais des paramètres "
                                   "de proxy corrigeant cela ont été trouvés.\r\nVoulez-vous "
                                   "les appliquer ?",
                                   {nom}),
                          "") != KReponseOui)
        return false;
      // The request holding only these settings: the machine's default proxy is a
      // file of the key store here, which needs no other program to change it.
      if (trouves.GenreConfig != ACCES_PROXY_DEFAUT) {
        EcrireProxyWinHttp(trouves);
        TSingletonSessionWinHttp::Reinitialiser(trouves);
      }
      return true;
    }
    const std::string texte =
        (drapeaux & TAI_NomResolu)
            ? Formater(KVerificationsAccesInternet,
                       {std::filesystem::path(CheminExecutable()).filename().string()})
            : Formater(
                  "Votre serveur DNS ne connaît pas l'adresse %s.\r\nVeuillez contacter "
                  "votre administrateur réseau.",
                  {ASites.SiteEditeur.Hote});
    MessageErreur(texte, Formater("%s ne parvient pas à accéder à internet.", {nom}));
    return false;
  } catch (const std::exception& e) {
    MessageErreur(e.what(), "");
    return false;
  }
}

}  // namespace calvane
