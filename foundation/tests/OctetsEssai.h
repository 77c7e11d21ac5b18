#pragma once

// Helpers of the tests that spell expected bytes literally.

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/serialisation/Flux.h"

namespace calvane {

using Octets = std::vector<uint8_t>;

inline Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A 32-bit value as it is written: four bytes, least significant first.
inline Octets Entier(int32_t n) {
  const auto u = static_cast<uint32_t>(n);
  return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

// A string as it is written: its length, then its bytes.
inline Octets Chaine(std::string_view s) {
  return Entier(static_cast<int32_t>(s.size())) + Octets(s.begin(), s.end());
}

inline std::string_view Vue(const Octets& o) {
  return {reinterpret_cast<const char*>(o.data()), o.size()};
}

inline Octets Contenu(const TMemoryStream& AFlux) {
  std::string_view v = AFlux.Octets();
  return Octets(v.begin(), v.end());
}

}  // namespace calvane
