#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calvane {

// A 16-byte identifier in the usual registry layout: Data1 to Data3 are written
// little-endian on the wire, Data4 as it stands.
struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces required). Usable in
  // constant expressions, so interface identifiers are written as in their declarations.
  static constexpr TGUID Depuis(std::string_view ATexte) {
    if (ATexte.size() != 38 || ATexte[0] != '{' || ATexte[37] != '}' || ATexte[9] != '-' ||
        ATexte[14] != '-' || ATexte[19] != '-' || ATexte[24] != '-')
      throw std::invalid_argument("GUID mal formé");
    auto chiffre = [](char ACaractere) -> uint32_t {
      if (ACaractere >= '0' && ACaractere <= '9') return static_cast<uint32_t>(ACaractere - '0');
      if (ACaractere >= 'A' && ACaractere <= 'F')
        return static_cast<uint32_t>(ACaractere - 'A' + 10);
      if (ACaractere >= 'a' && ACaractere <= 'f')
        return static_cast<uint32_t>(ACaractere - 'a' + 10);
      throw std::invalid_argument("GUID mal formé");
    };
    auto hex = [&](size_t ADebut, size_t ALongueur) {
      uint32_t v = 0;
      for (size_t i = 0; i < ALongueur; ++i) v = v * 16 + chiffre(ATexte[ADebut + i]);
      return v;
    };
    TGUID g;
    g.D1 = hex(1, 8);
    g.D2 = static_cast<uint16_t>(hex(10, 4));
    g.D3 = static_cast<uint16_t>(hex(15, 4));
    g.D4[0] = static_cast<uint8_t>(hex(20, 2));
    g.D4[1] = static_cast<uint8_t>(hex(22, 2));
    for (size_t i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<uint8_t>(hex(25 + 2 * i, 2));
    return g;
  }

  // Upper-case text with braces, the form the registry shows.
  std::string Texte() const;
  bool EstNul() const { return *this == TGUID{}; }

  // The 16 bytes as they are stored and sent.
  std::array<uint8_t, 16> Octets() const;
  static TGUID DepuisOctets(const uint8_t* AOctets);

  // A new random identifier (version-4 layout).
  static TGUID Nouveau();

  // The order of the fields, Data1 to Data3 as numbers then Data4 byte by byte,
  // computed on two 64-bit words: the identifiers are keys of hot look-ups.
  constexpr std::array<uint64_t, 2> Mots() const {
    uint64_t fin = 0;
    for (uint8_t o : D4) fin = (fin << 8) | o;
    return {(uint64_t{D1} << 32) | (uint64_t{D2} << 16) | D3, fin};
  }
  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
  friend constexpr std::strong_ordering operator<=>(const TGUID& AGauche, const TGUID& ADroite) {
    const auto gauche = AGauche.Mots(), droite = ADroite.Mots();
    if (gauche[0] != droite[0]) return gauche[0] <=> droite[0];
    return gauche[1] <=> droite[1];
  }
};

}  // namespace calvane

template <>
struct std::hash<calvane::TGUID> {
  size_t operator()(const calvane::TGUID& AGuid) const noexcept {
    const auto mots = AGuid.Mots();
    return std::hash<uint64_t>{}(mots[0] * 0x9E3779B97F4A7C15ull ^ mots[1]);
  }
};
