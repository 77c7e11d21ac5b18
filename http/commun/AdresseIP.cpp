/*
 * Reads IPv4 text in one pass and turns an address into a number that range checks can compare.
 */
#include "http/commun/AdresseIP.h"

namespace calvane {

std::optional<TIPAddress> AnalyserAdresseIPStricte(std::string_view ATexte) {
  TypeAddressIPV4InBytes octets{};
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
      // A dot needs digits before it and may occur three times; the fourth number has no dot after
      // it, so it is stored once the loop ends.
      if (chiffres == 0 || parties == 3) return std::nullopt;
      octets[parties++] = static_cast<uint8_t>(partie);
      partie = 0;
      chiffres = 0;
    } else {
      return std::nullopt;
    }
  }
  if (parties != 3 || chiffres == 0) return std::nullopt;
  octets[3] = static_cast<uint8_t>(partie);
  return TIPAddress(octets);
}

uint32_t ValeurOrdonnee(const TIPAddress& AAdresse) {
  const TypeAddressIPV4InBytes octets = AAdresse.GetAddressBytes();
  return uint32_t{octets[0]} << 24 | uint32_t{octets[1]} << 16 | uint32_t{octets[2]} << 8 |
         uint32_t{octets[3]};
}

}  // namespace calvane
