#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/erreurs/Exception.h"

namespace calvane {

// zlib refused an operation or a stream is damaged.
class ErreurDeflate : public EErreurPlateforme {
 public:
  using EErreurPlateforme::EErreurPlateforme;
};

// Bodies up to this size deflate with a state sized for them (a 4 KB window, memory level 4).
inline constexpr size_t KTaillePetitCorpsDeflate = 4096;

// A raw deflate stream (no zlib header, no checksum) at level 1, default strategy, made in one
// pass: a 32 KB window and memory level 9, or the small state up to KTaillePetitCorpsDeflate.
std::string DeflateBrut(std::string_view AOctets);

// Inflates a raw deflate stream. The output area starts at the input size rounded up to a
// multiple of 256 and grows by that amount as needed. More than ATailleMax output bytes, a
// damaged stream or one that ends early raise ErreurDeflate.
std::string InflateBrut(std::string_view AOctets, size_t ATailleMax);

}  // namespace calvane
