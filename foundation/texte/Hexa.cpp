/*
 * Converts bytes to upper-case hexadecimal text and back. Decoding goes through Decoder, whose
 * callers choose which letter cases count as digits by the table they pass, and whether a refusal
 * comes back as false or as EConvertError. The fixed-size variants pass the size of their array,
 * so a 20-byte value takes exactly 40 digits and a 32-byte one 64.
 */
#include "foundation/texte/Hexa.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

namespace {

constexpr char kChiffres[] = "0123456789ABCDEF";

// The value of each byte as a digit, -1 for what is no digit; lower-case letters have their
// value in the second table only.
struct TValeursChiffres {
  int8_t Majuscules[256];
  int8_t DeuxCasses[256];
};

constexpr TValeursChiffres ValeursChiffres() {
  TValeursChiffres valeurs{};
  for (int c = 0; c < 256; ++c) {
    int8_t valeur = -1;
    if (c >= '0' && c <= '9') valeur = static_cast<int8_t>(c - '0');
    if (c >= 'A' && c <= 'F') valeur = static_cast<int8_t>(c - 'A' + 10);
    // Stored before lower-case letters are looked at, so 'a' stays -1 in this table and becomes 10
    // in the other.
    valeurs.Majuscules[c] = valeur;
    if (c >= 'a' && c <= 'f') valeur = static_cast<int8_t>(c - 'a' + 10);
    valeurs.DeuxCasses[c] = valeur;
  }
  return valeurs;
}

// Built at compile time, so the tables are ready before any code runs.
constexpr TValeursChiffres kValeursChiffres = ValeursChiffres();

// Every digit is checked before a byte is written, through the table, without branches.
bool Decoder(std::string_view ATexte, void* AOctets, size_t ANombre, const int8_t* AValeurs) {
  if (ATexte.size() != 2 * ANombre) return false;
  int mauvais = 0;
  // Digits are 0 to 15 and cannot set the sign bit, while a single -1 makes the result negative
  // for good. The cast keeps bytes above 127 from giving a negative index.
  for (char c : ATexte) mauvais |= AValeurs[static_cast<uint8_t>(c)];
  if (mauvais < 0) return false;
  auto* octets = static_cast<uint8_t*>(AOctets);
  // With both digits known to be valid, "1F" gives 1 << 4 | 15 = 31.
  for (size_t i = 0; i < ANombre; ++i)
    octets[i] = static_cast<uint8_t>(AValeurs[static_cast<uint8_t>(ATexte[2 * i])] << 4 |
                                     AValeurs[static_cast<uint8_t>(ATexte[2 * i + 1])]);
  return true;
}

}  // namespace

std::string HexaDepuisOctets(const void* AOctets, size_t ANombre) {
  const auto* octets = static_cast<const uint8_t*>(AOctets);
  std::string texte(2 * ANombre, '0');
  for (size_t i = 0; i < ANombre; ++i) {
    // The high half comes first: 0xA7 gives 'A' (10), then '7'.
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
  return Decoder(ATexte, AOctets, ANombre, kValeursChiffres.Majuscules);
}

void HexaVersOctets(std::string_view ATexte, void* AOctets, size_t ANombre) {
  if (!HexaVersOctetsSansErreur(ATexte, AOctets, ANombre))
    throw EConvertError("Valeur héxadécimale incorrecte");
}

std::vector<uint8_t> OctetsDepuisHexaSansCasse(std::string_view ATexte) {
  // An empty text gives an empty vector and no error, since zero digits match zero bytes.
  std::vector<uint8_t> octets(ATexte.size() / 2);
  if (ATexte.size() % 2 != 0 ||
      !Decoder(ATexte, octets.data(), octets.size(), kValeursChiffres.DeuxCasses))
    throw EConvertError("Valeur héxadécimale incorrecte");
  return octets;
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
