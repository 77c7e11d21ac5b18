#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace calvane {

// The server's RSA public key as the space pages publish it: each 128-byte number, stored
// little-endian, written big-endian as 256 upper-case hexadecimal digits. The key is a
// setting of the installation, given once at start-up.
class TRSAPubliqueHttp {
 public:
  using TypeNombre1024 = std::array<uint8_t, 128>;
  TRSAPubliqueHttp() = delete;
  static void Initialiser(const TypeNombre1024& AModulo, const TypeNombre1024& AExposant);
  static const std::string& ModuloHexa();
  static const std::string& ExposantHexa();
};

}  // namespace calvane
