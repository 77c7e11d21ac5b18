#include "foundation/texte/Hexa.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

namespace {

constexpr char kChiffres[] = "0123456789ABCDEF";

int ValeurChiffre(char ACaractere) {
  if (ACaractere >= '0' && ACaractere <= '9') return ACaractere - '0';
  if (ACaractere >= 'A' && ACaractere <= 'F') return ACaractere - 'A' + 10;
  return -1;
}

}  // namespace

std::string HexaDepuisOctets(const void* AOctets, size_t ANombre) {
  const auto* octets = static_cast<const uint8_t*>(AOctets);
  std::string texte(2 * ANombre, '0');
  for (size_t i = 0; i < ANombre; ++i) {
    texte[2 * i] = kChiffres[octets[i] >> 4];
    texte[2 * i + 1] = kChiffres[octets[i] & 0x0F];
  }
  return texte;
}

std::string HexaDepuisOctets16(const std::array<uint8_t, 16>& AOctets) {
  return HexaDepuisOctets(AOctets.data(), AOctets.size());
}
std::string HexaDepuisOctets20(const std::array<uint8_t, 20>& AOctets) {
  return HexaDepuisOctets(AOctets.data(), AOctets.size());
}
std::string HexaDepuisOctets32(const std::array<uint8_t, 32>& AOctets) {
  return HexaDepuisOctets(AOctets.data(), AOctets.size());
}

bool HexaVersOctetsSansErreur(std::string_view ATexte, void* AOctets, size_t ANombre) {
  if (ATexte.size() != 2 * ANombre) return false;
  for (char c : ATexte)
    if (ValeurChiffre(c) < 0) return false;
  auto* octets = static_cast<uint8_t*>(AOctets);
  for (size_t i = 0; i < ANombre; ++i)
    octets[i] =
        static_cast<uint8_t>(ValeurChiffre(ATexte[2 * i]) << 4 | ValeurChiffre(ATexte[2 * i + 1]));
  return true;
}

void HexaVersOctets(std::string_view ATexte, void* AOctets, size_t ANombre) {
  if (!HexaVersOctetsSansErreur(ATexte, AOctets, ANombre))
    throw EConvertError("Valeur héxadécimale incorrecte");
}

void HexaVersOctets20(std::string_view ATexte, std::array<uint8_t, 20>& AOctets) {
  HexaVersOctets(ATexte, AOctets.data(), AOctets.size());
}

void HexaVersOctets32(std::string_view ATexte, std::array<uint8_t, 32>& AOctets) {
  HexaVersOctets(ATexte, AOctets.data(), AOctets.size());
}

bool EgalEmpreinteSha256(const std::array<uint8_t, 32>& AEmpreinte1,
                         const std::array<uint8_t, 32>& AEmpreinte2) {
  return AEmpreinte1 == AEmpreinte2;
}

}  // namespace calvane
