#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A zlib stream that could not be made or read.
class ErreurZlib : public EErreurPlateforme {
 public:
  using EErreurPlateforme::EErreurPlateforme;
};

// A zlib stream (RFC 1950) of the bytes at the default compression level.
std::vector<uint8_t> CompresserZlib(const uint8_t* ADonnees, size_t ATaille);

// The bytes of one complete zlib stream. Raises ErreurZlib when the stream is
// damaged, truncated, followed by other bytes, or would inflate to more than
// ATailleMax bytes (checked before the output grows past it).
std::vector<uint8_t> DecompresserZlib(const uint8_t* ADonnees, size_t ATaille, size_t ATailleMax);

}  // namespace calvane
