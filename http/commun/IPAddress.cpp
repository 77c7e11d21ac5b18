/*
 * Converts between dotted IPv4 text and a 32-bit number whose highest byte is the first number.
 */
#include "http/commun/IPAddress.h"

namespace calvane {

std::optional<TIPAddress> TIPAddress::Parse(std::string_view ATexte) {
  uint32_t valeur = 0;
  int parties = 0;
  int chiffres = 0;
  uint32_t partie = 0;
  for (char c : ATexte) {
    if (c == ' ' || c == '\t') continue;
    if (c >= '0' && c <= '9') {
      if (++chiffres > 3) return std::nullopt;
      partie = partie * 10 + static_cast<uint32_t>(c - '0');
      if (partie > 255) return std::nullopt;
    } else if (c == '.') {
      if (chiffres == 0 || ++parties > 3) return std::nullopt;
      valeur = (valeur << 8) | partie;
      partie = 0;
      chiffres = 0;
    } else {
      return std::nullopt;
    }
  }
  if (parties != 3 || chiffres == 0) return std::nullopt;
  return TIPAddress((valeur << 8) | partie);
}

std::string TIPAddress::EnChaine(uint32_t AValeur) {
  return std::to_string(AValeur >> 24) + "." + std::to_string((AValeur >> 16) & 0xFF) + "." +
         std::to_string((AValeur >> 8) & 0xFF) + "." + std::to_string(AValeur & 0xFF);
}

}  // namespace calvane
