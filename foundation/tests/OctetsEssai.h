#pragma once

// Helpers of the tests that spell expected bytes literally.

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/serialisation/Flux.h"

namespace calvane {

using Octets = std::vector<uint8_t>;

inline Octets operator+(Octets ADebut, const Octets& ASuite) {
  ADebut.insert(ADebut.end(), ASuite.begin(), ASuite.end());
  return ADebut;
}

// A 32-bit value as it is written: four bytes, least significant first.
inline Octets Entier(int32_t AValeur) {
  const auto u = static_cast<uint32_t>(AValeur);
  return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

// A string as it is written: its length, then its bytes.
inline Octets Chaine(std::string_view ATexte) {
  return Entier(static_cast<int32_t>(ATexte.size())) + Octets(ATexte.begin(), ATexte.end());
}

inline std::string_view Vue(const Octets& AOctets) {
  return {reinterpret_cast<const char*>(AOctets.data()), AOctets.size()};
}

inline Octets Contenu(const TMemoryStream& AFlux) {
  std::string_view v = AFlux.Octets();
  return Octets(v.begin(), v.end());
}

}  // namespace calvane
