#include "http/brisquel/QsConnexionHttp.h"

#include <charconv>

#include "http/chaines/EchappementUrl.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

bool CommencePar(std::string_view ATexte, std::string_view APrefixe) {
  if (ATexte.size() < APrefixe.size()) return false;
  for (size_t i = 0; i < APrefixe.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ATexte[i])) !=
        std::tolower(static_cast<unsigned char>(APrefixe[i])))
      return false;
  return true;
}

bool EgalSansCasse(std::string_view AGauche, std::string_view ADroite) {
  return AGauche.size() == ADroite.size() && CommencePar(AGauche, ADroite);
}

std::string Majuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

}  // namespace

int32_t TQsConnexionHttp::NumeroSuivant() {
  // Counted on the main thread only.
  static int32_t numero = 0;
  return ++numero;
}

TQsConnexionHttp::TQsConnexionHttp(uint64_t AId, TypeInfosConnexionTcp AInfos,
                                   std::string APortServeur, TDateTime AMaintenant)
    : Id(AId),
      NumeroConnexion(NumeroSuivant()),
      Infos(std::move(AInfos)),
      PortServeur(std::move(APortServeur)),
      Creation(AMaintenant),
      DerniereActivite(AMaintenant) {}

void TQsConnexionHttp::NouvelleRequete() {
  Methode.clear();
  Chemin.clear();
  Parametres.clear();
  Version.clear();
  LignesEntete.clear();
  ContentType.clear();
  ContentLength = 0;
  ContentLengthDonnee = false;
  Accept.clear();
  Referer.clear();
  AcceptLanguage.clear();
  AcceptEncoding.clear();
  UserAgent.clear();
  Authorization.clear();
  Cookie.clear();
  Host.clear();
  HostPort.clear();
  XForwardedFor.clear();
  KeepAlive = false;
  TotalEntetes = 0;
  Corps.clear();
  RecuCorps = 0;
  CheminTraitement.clear();
  CheminSansPrefixe.clear();
}

void TQsConnexionHttp::AnalyserLigneRequete(const std::string& ALigne) {
  size_t espace = ALigne.find(' ');
  Methode = Majuscules(ALigne.substr(0, espace));
  std::string reste = espace == std::string::npos ? std::string() : ALigne.substr(espace + 1);
  size_t espace2 = reste.find(' ');
  std::string cible = reste.substr(0, espace2);
  Version = espace2 == std::string::npos ? std::string() : Majuscules(reste.substr(espace2 + 1));
  size_t question = cible.find('?');
  Chemin = cible.substr(0, question);
  Parametres = question == std::string::npos ? std::string() : cible.substr(question + 1);
  if (Version.empty()) Version = "HTTP/1.0";
  // An absolute target gives its parts and its path.
  CheminTraitement = Chemin;
  CibleProtocole.clear();
  CibleUtilisateur.clear();
  CibleMotDePasse.clear();
  CibleHote.clear();
  CiblePort.clear();
  size_t schema = Chemin.find("://");
  if (schema != std::string::npos) {
    TypeUrlDecomposee url;
    if (url.TrySetUrlComplete(Chemin)) {
      CibleProtocole = url.Protocole;
      CibleUtilisateur = url.Identifiant;
      CibleMotDePasse = url.MotDePasse;
      CibleHote = url.NomServeur;
      CiblePort = std::to_string(url.PortTcp);
    }
    size_t barre = Chemin.find('/', schema + 3);
    CheminTraitement = barre == std::string::npos ? std::string() : Chemin.substr(barre);
  }
  if (Version.find("HTTP/") == std::string::npos || Version.size() != 8) Version = "HTTP/1.0";
  KeepAlive = Version == "HTTP/1.1";
}

bool TQsConnexionHttp::AnalyserLigneEntete(const std::string& ALigne) {
  if (LignesEntete.size() >= KNombreMaxEntetes) return false;
  size_t deuxPoints = ALigne.find(':');
  if (deuxPoints != std::string::npos) {
    size_t debut = ALigne.find_first_not_of(" \t", deuxPoints + 1);
    std::string valeur = debut == std::string::npos ? std::string() : ALigne.substr(debut);
    if (CommencePar(ALigne, "content-type:")) {
      ContentType = valeur;
    } else if (CommencePar(ALigne, "content-length:")) {
      int64_t longueur = 0;
      auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), longueur);
      ContentLength = erreur == std::errc() && fin == valeur.data() + valeur.size() ? longueur : -1;
      ContentLengthDonnee = true;
    } else if (CommencePar(ALigne, "Accept:")) {
      Accept = valeur;
    } else if (CommencePar(ALigne, "Referer:")) {
      Referer = valeur;
    } else if (CommencePar(ALigne, "X-Forwarded-For:")) {
      XForwardedFor = valeur;
    } else if (CommencePar(ALigne, "Accept-Language:")) {
      AcceptLanguage = valeur;
    } else if (CommencePar(ALigne, "Accept-Encoding:")) {
      AcceptEncoding = valeur;
    } else if (CommencePar(ALigne, "User-Agent:")) {
      UserAgent = valeur;
    } else if (CommencePar(ALigne, "Authorization:")) {
      Authorization = valeur;
    } else if (CommencePar(ALigne, "Cookie:")) {
      Cookie = valeur;
    } else if (CommencePar(ALigne, "Host:")) {
      size_t port = valeur.find(':');
      Host = valeur.substr(0, port);
      HostPort = port == std::string::npos ? PortServeur : valeur.substr(port + 1);
    } else if (CommencePar(ALigne, "Connection:")) {
      if (Version == "HTTP/1.0")
        KeepAlive = EgalSansCasse(valeur, "keep-alive");
      else if (Version == "HTTP/1.1")
        KeepAlive = !EgalSansCasse(valeur, "close");
    }
  }
  LignesEntete.push_back(ALigne);
  return true;
}

std::string TQsConnexionHttp::ValeurEntete(std::string_view ANom) const {
  for (const std::string& ligne : LignesEntete) {
    size_t deuxPoints = ligne.find(':');
    if (deuxPoints == std::string::npos ||
        !EgalSansCasse(std::string_view(ligne).substr(0, deuxPoints), ANom))
      continue;
    size_t debut = ligne.find_first_not_of(" \t", deuxPoints + 1);
    return debut == std::string::npos ? std::string() : ligne.substr(debut);
  }
  return {};
}

TWrapperQSConnexionHttp::TWrapperQSConnexionHttp(std::shared_ptr<TQsConnexionHttp> AConnexion)
    : FConnexion(std::move(AConnexion)) {}

TWrapperQSConnexionHttp::~TWrapperQSConnexionHttp() {
  for (auto& [classe, attache] : FObjets)
    if (attache.Liberer) attache.Liberer(attache.Objet);
}

HTTP_VERB TWrapperQSConnexionHttp::GetVerbe() {
  const std::string& methode = FConnexion->Methode;
  if (methode == "POST") return HTTP_VERB::HttpVerbPOST;
  if (methode == "GET") return HTTP_VERB::HttpVerbGET;
  if (methode == "HEAD") return HTTP_VERB::HttpVerbHEAD;
  return HTTP_VERB::HttpVerbInvalid;
}

std::string TWrapperQSConnexionHttp::GetChaineParametres() {
  return FConnexion->Parametres.empty() ? std::string() : "?" + FConnexion->Parametres;
}

std::string TWrapperQSConnexionHttp::GetEntetes() {
  std::string texte;
  for (const std::string& ligne : FConnexion->LignesEntete) texte += ligne + "\r\n";
  return texte;
}

std::string TWrapperQSConnexionHttp::GetEntete(int ANumero) {
  switch (ANumero) {
    case 12:
      return FConnexion->ValeurEntete("Content-Type");
    case 24:
      return FConnexion->ValeurEntete("Authorization");
    case 28:
      return FConnexion->ValeurEntete("Host");
    case 30:
      return FConnexion->ValeurEntete("If-Modified-Since");
    case 31:
      return FConnexion->ValeurEntete("If-None-Match");
    default:
      return {};
  }
}

std::unique_ptr<TListeFormatsCompressionHttp>
TWrapperQSConnexionHttp::GetFormatsCompressionAcceptes() {
  return TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(
      FConnexion->ValeurEntete("Accept-Encoding"));
}

bool TWrapperQSConnexionHttp::EstMultiPartie(std::string& AFrontiere) {
  std::string type = FConnexion->ContentType;
  std::string avant = type.substr(0, type.find(';'));
  while (!avant.empty() && avant.back() == ' ') avant.pop_back();
  if (!EgalSansCasse(avant, "multipart/form-data")) return false;
  size_t position = type.find("boundary=");
  AFrontiere = position == std::string::npos ? std::string() : type.substr(position + 9);
  return true;
}

std::string TWrapperQSConnexionHttp::GetParametre(const std::string& ANom) {
  std::string valeur;
  if (!FConnexion->Parametres.empty()) {
    std::string parametres = "?" + FConnexion->Parametres;
    ExtraireParametreUrl(ANom, parametres, true, valeur);
    if (!valeur.empty()) return valeur;
  }
  if (GetVerbe() != HTTP_VERB::HttpVerbPOST) return {};
  std::string frontiere;
  if (EstMultiPartie(frontiere)) {
    std::string nomFichier;
    TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(ANom, frontiere, valeur,
                                                                  nomFichier, FConnexion->Corps);
    return valeur;
  }
  if (TUtilitaireConnexionHttp::ExtraireParametreHttp(FConnexion->Corps, ANom, valeur))
    return DecoderParametreUrl(valeur);
  return {};
}

std::unique_ptr<TFluxSerialisable> TWrapperQSConnexionHttp::GetFichier(const std::string& ANom,
                                                                       std::string& ANomFichier) {
  auto flux = std::make_unique<TFluxSerialisable>();
  ANomFichier.clear();
  std::string frontiere;
  if (GetVerbe() == HTTP_VERB::HttpVerbPOST && EstMultiPartie(frontiere)) {
    std::string octets;
    TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(ANom, frontiere, octets,
                                                                  ANomFichier, FConnexion->Corps);
    if (!octets.empty()) flux->WriteBuffer(octets);
  }
  return flux;
}

std::string TWrapperQSConnexionHttp::GetCorpsTexte() {
  return DecoderParametreUrl(FConnexion->Corps);
}

std::string TWrapperQSConnexionHttp::GetChaineProxy() {
  return TUtilitaireConnexionHttp::ExtraireChaineProxy(GetAdresseIP(), FConnexion->XForwardedFor);
}

void TWrapperQSConnexionHttp::SetReponseDifferee(bool AValeur) {
  if (!FReponse) return;
  FReponse->ReponseEnAttente = AValeur;
  DelaiKeepAlive = AValeur ? 0 : 10;
}

void TWrapperQSConnexionHttp::RedirigerPermanent(const std::string& AUrl) {
  FReponse->MovedPermanently();
  FReponse->Location = AUrl;
}

void TWrapperQSConnexionHttp::RedirigerTemporaire(const std::string& AUrl) {
  FReponse->MovedTemporarily();
  FReponse->Location = AUrl;
}

void* TWrapperQSConnexionHttp::GetObjet(std::type_index AClasse) {
  auto trouve = FObjets.find(AClasse);
  return trouve == FObjets.end() ? nullptr : trouve->second.Objet;
}

void TWrapperQSConnexionHttp::AjouterObjet(std::type_index AClasse, void* AObjet,
                                           std::function<void(void*)> ALiberer) {
  auto trouve = FObjets.find(AClasse);
  if (trouve != FObjets.end() && trouve->second.Liberer)
    trouve->second.Liberer(trouve->second.Objet);
  FObjets[AClasse] = {AObjet, std::move(ALiberer)};
}

void TWrapperQSConnexionHttp::RetirerObjet(std::type_index AClasse, void* AObjet) {
  auto trouve = FObjets.find(AClasse);
  if (trouve != FObjets.end() && trouve->second.Objet == AObjet) FObjets.erase(trouve);
}

}  // namespace calvane
