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

// A raw deflate stream (no zlib header, no checksum: window bits -15) at level 1, memory
// level 9, default strategy, made in one pass.
std::string DeflateBrut(std::string_view AOctets);

// Inflates a raw deflate stream. The output area starts at the input size rounded up to a
// multiple of 256 and grows by that amount as needed. More than ATailleMax output bytes, a
// damaged stream or one that ends early raise ErreurDeflate.
std::string InflateBrut(std::string_view AOctets, size_t ATailleMax);

}  // namespace calvane
