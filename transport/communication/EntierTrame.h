#pragma once

#include <cstdint>

namespace calvane {

// The network frames' Integer fields are little-endian, whatever the host.
inline int32_t LireIntegerTrame(const uint8_t* AOctets) {
  return static_cast<int32_t>(
      static_cast<uint32_t>(AOctets[0]) | static_cast<uint32_t>(AOctets[1]) << 8 |
      static_cast<uint32_t>(AOctets[2]) << 16 | static_cast<uint32_t>(AOctets[3]) << 24);
}

}  // namespace calvane
