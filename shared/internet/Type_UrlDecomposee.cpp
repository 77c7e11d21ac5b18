#include "shared/internet/Type_UrlDecomposee.h"

#include <array>
#include <cctype>
#include <charconv>

#include "foundation/serialisation/Flux.h"
#include "shared/internet/SessionWinHttp.h"

namespace calvane {

EExceptionWinhttp::EExceptionWinhttp(uint32_t ACode)
    : Exception(MessageErreurWinhttp(ACode)), FCode(ACode) {}

namespace {

bool EgauxSansCasse(std::string_view ATexte1, std::string_view ATexte2) {
  if (ATexte1.size() != ATexte2.size()) return false;
  for (size_t i = 0; i < ATexte1.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ATexte1[i])) !=
        std::tolower(static_cast<unsigned char>(ATexte2[i])))
      return false;
  return true;
}

// Splits an http or https address the way the platform's URL cracking does.
bool Craquer(std::string_view AUrl, TypeUrlDecomposee& AResultat) {
  const size_t finSchema = AUrl.find("://");
  if (finSchema == std::string_view::npos) return false;
  const std::string_view schema = AUrl.substr(0, finSchema);
  bool https;
  if (EgauxSansCasse(schema, "http"))
    https = false;
  else if (EgauxSansCasse(schema, "https"))
    https = true;
  else
    return false;
  std::string_view reste = AUrl.substr(finSchema + 3);
  const size_t finAutorite = reste.find_first_of("/?#");
  std::string_view autorite = reste.substr(0, finAutorite);
  std::string_view suite =
      finAutorite == std::string_view::npos ? std::string_view() : reste.substr(finAutorite);

  std::string_view identifiant, motDePasse;
  if (const size_t arobase = autorite.rfind('@'); arobase != std::string_view::npos) {
    std::string_view creances = autorite.substr(0, arobase);
    autorite = autorite.substr(arobase + 1);
    const size_t deuxPoints = creances.find(':');
    identifiant = creances.substr(0, deuxPoints);
    if (deuxPoints != std::string_view::npos) motDePasse = creances.substr(deuxPoints + 1);
  }
  std::string_view hote = autorite;
  uint16_t port = https ? 443 : 80;
  size_t deuxPoints = std::string_view::npos;
  if (!autorite.empty() && autorite.front() == '[') {
    const size_t fin = autorite.find(']');
    if (fin == std::string_view::npos) return false;
    hote = autorite.substr(0, fin + 1);
    if (fin + 1 < autorite.size()) {
      if (autorite[fin + 1] != ':') return false;
      deuxPoints = fin + 1;
    }
  } else {
    deuxPoints = autorite.find(':');
    hote = autorite.substr(0, deuxPoints);
  }
  if (deuxPoints != std::string_view::npos) {
    const std::string_view textePort = autorite.substr(deuxPoints + 1);
    unsigned valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(textePort.data(), textePort.data() + textePort.size(), valeur);
    if (textePort.empty() || erreur != std::errc() || fin != textePort.data() + textePort.size() ||
        valeur > 65535)
      return false;
    port = static_cast<uint16_t>(valeur);
  }
  if (hote.empty()) return false;

  const size_t debutExtra = suite.find_first_of("?#");
  AResultat.Https = https;
  AResultat.NomServeur = hote;
  AResultat.PortTcp = port;
  AResultat.Identifiant = identifiant;
  AResultat.MotDePasse = motDePasse;
  AResultat.ParamUrl = suite.substr(0, debutExtra);
  AResultat.ExtraInfo =
      debutExtra == std::string_view::npos ? std::string() : std::string(suite.substr(debutExtra));
  return true;
}

constexpr char KAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void EncoderGroupe(const uint8_t* AOctets, size_t ANombre, char* ASortie) {
  const uint32_t valeur = (uint32_t{AOctets[0]} << 16) |
                          (ANombre > 1 ? uint32_t{AOctets[1]} << 8 : 0) |
                          (ANombre > 2 ? uint32_t{AOctets[2]} : 0);
  ASortie[0] = KAlphabet[(valeur >> 18) & 63];
  ASortie[1] = KAlphabet[(valeur >> 12) & 63];
  ASortie[2] = ANombre > 1 ? KAlphabet[(valeur >> 6) & 63] : '=';
  ASortie[3] = ANombre > 2 ? KAlphabet[valeur & 63] : '=';
}

}  // namespace

bool TypeUrlDecomposee::TrySetUrlComplete(std::string_view AUrl) {
  Protocole.clear();
  std::string texte(AUrl);
  size_t longueur = 0;
  while (longueur < texte.size() && std::isalnum(static_cast<unsigned char>(texte[longueur])))
    ++longueur;
  if (longueur < texte.size() && texte[longueur] == ':') {
    Protocole = texte.substr(0, longueur);
    if (!EgauxSansCasse(Protocole, "https")) texte.replace(0, longueur, "http");
  }
  TypeUrlDecomposee resultat = *this;
  if (!Craquer(texte, resultat)) return false;
  *this = std::move(resultat);
  return true;
}

void TypeUrlDecomposee::SetUrlComplete(std::string_view AUrl) {
  if (!TrySetUrlComplete(AUrl)) throw EExceptionWinhttp(ERREUR_URL_INVALIDE);
}

bool TypeUrlDecomposee::TryGetUrlComplete(std::string& AUrl) const {
  AUrl.clear();
  if (NomServeur.empty()) return false;
  std::string texte = Https ? "https://" : "http://";
  if (!Identifiant.empty() || !MotDePasse.empty()) {
    texte += Identifiant;
    if (!MotDePasse.empty()) texte += ":" + MotDePasse;
    texte += "@";
  }
  texte += NomServeur;
  if (PortTcp != (Https ? 443 : 80)) texte += ":" + std::to_string(PortTcp);
  texte += ParamUrl;
  texte += ExtraInfo;
  if (!Protocole.empty()) texte.replace(0, texte.find(':'), Protocole);
  AUrl = std::move(texte);
  return true;
}

std::string TypeUrlDecomposee::AutentificationBasique() const {
  if (Identifiant.empty()) return {};
  return "Authorization: Basic " + EncoderBase64(Identifiant + ":" + MotDePasse);
}

int32_t TypeUrlDecomposee::ExtraireListeParametres(std::vector<std::string>* AParams) const {
  if (AParams) AParams->clear();
  if (ExtraInfo.empty() || ExtraInfo.front() != '?') return 0;
  std::string_view requete = std::string_view(ExtraInfo).substr(1);
  requete = requete.substr(0, requete.find('#'));
  if (requete.empty()) return 0;
  int32_t nombre = 0;
  for (;;) {
    const size_t fin = requete.find('&');
    if (AParams) AParams->emplace_back(requete.substr(0, fin));
    ++nombre;
    if (fin == std::string_view::npos) break;
    requete = requete.substr(fin + 1);
  }
  return nombre;
}

std::string EncoderBase64(std::string_view ATexte) {
  std::string resultat;
  resultat.reserve((ATexte.size() + 2) / 3 * 4);
  const auto* octets = reinterpret_cast<const uint8_t*>(ATexte.data());
  char groupe[4];
  for (size_t i = 0; i < ATexte.size(); i += 3) {
    EncoderGroupe(octets + i, std::min<size_t>(3, ATexte.size() - i), groupe);
    resultat.append(groupe, 4);
  }
  return resultat;
}

void EncoderFluxBase64(TStream& ASource, TStream& ADestination, bool ASautsDeLigne) {
  std::array<uint8_t, 510> bloc;
  int32_t caracteresSurLaLigne = 0;
  for (;;) {
    // A short read must not end a group of three early: fill the block first.
    int64_t lus = 0;
    while (lus < static_cast<int64_t>(bloc.size())) {
      const int64_t n = ASource.Read(bloc.data() + lus, static_cast<int64_t>(bloc.size()) - lus);
      if (n <= 0) break;
      lus += n;
    }
    if (lus <= 0) break;
    std::string sortie;
    for (int64_t i = 0; i < lus; i += 3) {
      char groupe[4];
      EncoderGroupe(bloc.data() + i, static_cast<size_t>(std::min<int64_t>(3, lus - i)), groupe);
      sortie.append(groupe, 4);
      if (ASautsDeLigne) {
        caracteresSurLaLigne += 4;
        if (caracteresSurLaLigne >= 76) {
          sortie += "\r\n";
          caracteresSurLaLigne = 0;
        }
      }
    }
    ADestination.WriteBuffer(sortie);
  }
}

}  // namespace calvane
