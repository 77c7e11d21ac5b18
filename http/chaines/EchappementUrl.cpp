#include "http/chaines/EchappementUrl.h"

namespace calvane {

namespace {

int ValeurHexa(char ACaractere) {
  if (ACaractere >= '0' && ACaractere <= '9') return ACaractere - '0';
  if (ACaractere >= 'a' && ACaractere <= 'f') return ACaractere - 'a' + 10;
  if (ACaractere >= 'A' && ACaractere <= 'F') return ACaractere - 'A' + 10;
  return -1;
}

std::string RemplacerTout(std::string_view ATexte, std::string_view ADe, std::string_view AVers) {
  std::string resultat;
  size_t debut = 0;
  for (size_t position; (position = ATexte.find(ADe, debut)) != std::string_view::npos;
       debut = position + ADe.size()) {
    resultat += ATexte.substr(debut, position - debut);
    resultat += AVers;
  }
  resultat += ATexte.substr(debut);
  return resultat;
}

}  // namespace

std::string EchapperUrl(std::string_view ATexte, uint32_t ADrapeaux) {
  static constexpr char KHexa[] = "0123456789ABCDEF";
  bool segment = ADrapeaux & URL_ESCAPE_SEGMENT_ONLY;
  bool pourcent = ADrapeaux & URL_ESCAPE_PERCENT;
  std::string resultat;
  resultat.reserve(ATexte.size() * 3 + 1);
  bool suite = false;  // past "?" or "#": left as it is
  for (char caractere : ATexte) {
    unsigned char c = static_cast<unsigned char>(caractere);
    if (!segment && (c == '?' || c == '#')) suite = true;
    bool echapper =
        !suite && (c <= 0x20 || c >= 0x7F ||
                   std::string_view("\"<>[\\]^`{|}").find(caractere) != std::string_view::npos ||
                   (pourcent && c == '%') || (segment && (c == '/' || c == '?' || c == '#')));
    if (echapper) {
      resultat += '%';
      resultat += KHexa[c >> 4];
      resultat += KHexa[c & 0xF];
    } else {
      resultat += caractere;
    }
  }
  return resultat;
}

std::string DesechapperUrl(std::string_view ATexte, uint32_t) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == '%' && i + 2 < ATexte.size() && ValeurHexa(ATexte[i + 1]) >= 0 &&
        ValeurHexa(ATexte[i + 2]) >= 0) {
      resultat += static_cast<char>(ValeurHexa(ATexte[i + 1]) * 16 + ValeurHexa(ATexte[i + 2]));
      i += 2;
    } else {
      resultat += ATexte[i];
    }
  }
  return resultat;
}

std::string EncoderUrl(std::string_view ATexte) {
  return EchapperUrl(ATexte, URL_ESCAPE_PERCENT);
}

std::string DecoderUrl(std::string_view ATexte) {
  return DesechapperUrl(ATexte, 0);
}

std::string DecoderParametreUrl(std::string_view ATexte) {
  return DecoderUrl(RemplacerTout(ATexte, "+", "%20"));
}

void ExtraireParametreUrl(std::string_view ANom, std::string& AUrl, bool ADecoder,
                          std::string& AValeur) {
  std::string marqueur = "?" + std::string(ANom) + "=";
  size_t position = AUrl.find(marqueur);
  if (position == std::string::npos) {
    marqueur[0] = '&';
    position = AUrl.find(marqueur);
  }
  AValeur.clear();
  if (position == std::string::npos) return;
  size_t debut = position + marqueur.size();
  size_t et = AUrl.find('&', debut);
  AValeur = AUrl.substr(debut, et == std::string::npos ? std::string::npos : et - debut);
  if (et != std::string::npos)
    AUrl = AUrl.substr(0, position + 1) + AUrl.substr(et + 1);
  else
    AUrl.resize(position);
  if (ADecoder) AValeur = DecoderParametreUrl(AValeur);
}

}  // namespace calvane
