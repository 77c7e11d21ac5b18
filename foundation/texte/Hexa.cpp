#include "foundation/texte/Hexa.h"

#include "foundation/erreurs/Exception.h"

namespace calvane {

namespace {

constexpr char kChiffres[] = "0123456789ABCDEF";

int ValeurChiffre(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string HexaDepuisOctets(const void* aOctets, size_t aNombre) {
  const auto* octets = static_cast<const uint8_t*>(aOctets);
  std::string texte(2 * aNombre, '0');
  for (size_t i = 0; i < aNombre; ++i) {
    texte[2 * i] = kChiffres[octets[i] >> 4];
    texte[2 * i + 1] = kChiffres[octets[i] & 0x0F];
  }
  return texte;
}

std::string HexaDepuisOctets16(const std::array<uint8_t, 16>& aOctets) {
  return HexaDepuisOctets(aOctets.data(), aOctets.size());
}
std::string HexaDepuisOctets20(const std::array<uint8_t, 20>& aOctets) {
  return HexaDepuisOctets(aOctets.data(), aOctets.size());
}
std::string HexaDepuisOctets32(const std::array<uint8_t, 32>& aOctets) {
  return HexaDepuisOctets(aOctets.data(), aOctets.size());
}

bool HexaVersOctetsSansErreur(std::string_view aTexte, void* aOctets, size_t aNombre) {
  if (aTexte.size() != 2 * aNombre) return false;
  for (char c : aTexte)
    if (ValeurChiffre(c) < 0) return false;
  auto* octets = static_cast<uint8_t*>(aOctets);
  for (size_t i = 0; i < aNombre; ++i)
    octets[i] =
        static_cast<uint8_t>(ValeurChiffre(aTexte[2 * i]) << 4 | ValeurChiffre(aTexte[2 * i + 1]));
  return true;
}

void HexaVersOctets(std::string_view aTexte, void* aOctets, size_t aNombre) {
  if (!HexaVersOctetsSansErreur(aTexte, aOctets, aNombre))
    throw EConvertError("Valeur héxadécimale incorrecte");
}

void HexaVersOctets20(std::string_view aTexte, std::array<uint8_t, 20>& aOctets) {
  HexaVersOctets(aTexte, aOctets.data(), aOctets.size());
}

void HexaVersOctets32(std::string_view aTexte, std::array<uint8_t, 32>& aOctets) {
  HexaVersOctets(aTexte, aOctets.data(), aOctets.size());
}

bool EgalEmpreinteSha256(const std::array<uint8_t, 32>& a, const std::array<uint8_t, 32>& b) {
  return a == b;
}

}  // namespace calvane
