#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// Hexadecimal text of byte buffers: two upper-case digits per byte, the most
// significant digit first.

std::string HexaDepuisOctets(const void* AOctets, size_t ANombre);
std::string HexaDepuisOctets16(const std::array<uint8_t, 16>& AOctets);
std::string HexaDepuisOctets20(const std::array<uint8_t, 20>& AOctets);
std::string HexaDepuisOctets32(const std::array<uint8_t, 32>& AOctets);

// The text must hold exactly 2 × ANombre digits of "0123456789ABCDEF" (lower-case
// letters are refused). Answers false, leaving AOctets untouched, otherwise.
bool HexaVersOctetsSansErreur(std::string_view ATexte, void* AOctets, size_t ANombre);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void HexaVersOctets(std::string_view ATexte, void* AOctets, size_t ANombre);
// The bytes of a text of digits in either case, as many as it holds pairs of digits; raises
// EConvertError "Valeur héxadécimale incorrecte" for an odd length or a character that is no
// digit.
std::vector<uint8_t> OctetsDepuisHexaSansCasse(std::string_view ATexte);
void HexaVersOctets20(std::string_view ATexte, std::array<uint8_t, 20>& AOctets);
void HexaVersOctets32(std::string_view ATexte, std::array<uint8_t, 32>& AOctets);

bool EgalEmpreinteSha256(const std::array<uint8_t, 32>& AEmpreinte1,
                         const std::array<uint8_t, 32>& AEmpreinte2);

}  // namespace calvane
