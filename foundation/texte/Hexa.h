#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// Hexadecimal text of byte buffers: two upper-case digits per byte, the most
// significant digit first.

std::string HexaDepuisOctets(const void* aOctets, size_t aNombre);
std::string HexaDepuisOctets16(const std::array<uint8_t, 16>& aOctets);
std::string HexaDepuisOctets20(const std::array<uint8_t, 20>& aOctets);
std::string HexaDepuisOctets32(const std::array<uint8_t, 32>& aOctets);

// The text must hold exactly 2 × aNombre digits of "0123456789ABCDEF" (lower-case
// letters are refused). Answers false, leaving aOctets untouched, otherwise.
bool HexaVersOctetsSansErreur(std::string_view aTexte, void* aOctets, size_t aNombre);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void HexaVersOctets(std::string_view aTexte, void* aOctets, size_t aNombre);
void HexaVersOctets20(std::string_view aTexte, std::array<uint8_t, 20>& aOctets);
void HexaVersOctets32(std::string_view aTexte, std::array<uint8_t, 32>& aOctets);

bool EgalEmpreinteSha256(const std::array<uint8_t, 32>& a, const std::array<uint8_t, 32>& b);

}  // namespace calvane
