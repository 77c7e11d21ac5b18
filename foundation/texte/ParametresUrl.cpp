/*
 * Escapes parameter values, cuts the query off a URL and joins a base URL to a path. When joining,
 * the parameters of the base are set aside, each name is taken out of the path, and they are then
 * appended after what is left of the path's own query.
 */
#include "foundation/texte/ParametresUrl.h"

namespace calvane {

namespace {

// Takes the parameter ANom out of AUrl.
void RetirerParametre(std::string_view ANom, std::string& AUrl) {
  // The separator and the "=" belong to the marker, so that removing "id" does not touch "xid=" or
  // "id2=".
  std::string marqueur = "?" + std::string(ANom) + "=";
  size_t position = AUrl.find(marqueur);
  if (position == std::string::npos) {
    marqueur[0] = '&';
    position = AUrl.find(marqueur);
  }
  if (position == std::string::npos) return;
  // The separator before the parameter is kept when another follows: "?a=1&b=2" without a becomes
  // "?b=2". A last parameter goes with its separator.
  const size_t et = AUrl.find('&', position + marqueur.size());
  if (et != std::string::npos)
    AUrl = AUrl.substr(0, position + 1) + AUrl.substr(et + 1);
  else
    AUrl.resize(position);
}

}  // namespace

std::string EncoderParametreUrl(std::string_view ATexte) {
  static constexpr char KHexa[] = "0123456789ABCDEF";
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (char c : ATexte) {
    const auto octet = static_cast<unsigned char>(c);
    if ((octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z') ||
        (octet >= '0' && octet <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
      resultat += c;
    } else if (c == ' ') {
      resultat += '+';
    } else {
      // Bytes are escaped one by one, so a two-byte UTF-8 character such as C3 A9 becomes
      // "%C3%A9".
      resultat += '%';
      resultat += KHexa[octet >> 4];
      resultat += KHexa[octet & 0x0F];
    }
  }
  return resultat;
}

std::string RetirerParametresUrl(std::string_view AUrl) {
  return std::string(AUrl.substr(0, AUrl.find('?')));
}

bool ConcatenerUrl(std::string_view ABase, std::string_view AChemin, std::string& AUrl) {
  AUrl.clear();
  if (AChemin.empty() || AChemin.front() != '/') return false;
  size_t question = ABase.find('?');
  std::string base(ABase.substr(0, question));
  std::string parametres =
      question == std::string_view::npos ? std::string() : std::string(ABase.substr(question + 1));
  if (!base.empty() && base.back() == '/') base.pop_back();
  std::string chemin(AChemin);
  size_t debut = 0;
  while (!parametres.empty() && debut <= parametres.size()) {
    size_t et = parametres.find('&', debut);
    std::string piece =
        parametres.substr(debut, et == std::string::npos ? std::string::npos : et - debut);
    RetirerParametre(piece.substr(0, piece.find('=')), chemin);
    if (et == std::string::npos) break;
    debut = et + 1;
  }
  AUrl = base + chemin;
  // Base "/r/?a=1" and path "/p?a=2&b=3" give "/r/p?b=3&a=1".
  if (!parametres.empty()) AUrl += (AUrl.find('?') != std::string::npos ? "&" : "?") + parametres;
  return !AUrl.empty();
}

}  // namespace calvane
