#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/communication/ServiceCommunicationCanaux.h"

namespace calvane {

// Frames between processes carry their counts and numbers as little-endian
// 32-bit words.
inline void EcrireEntierCanal(TOctets& AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

inline uint32_t LireEntierCanal(const TOctets& AOctets, size_t APosition) {
  uint32_t valeur = 0;
  for (int i = 0; i < 4; ++i) valeur |= static_cast<uint32_t>(AOctets[APosition + i]) << (8 * i);
  return valeur;
}

}  // namespace calvane
