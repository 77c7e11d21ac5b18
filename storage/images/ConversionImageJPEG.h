#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace calvane {

// The stored picture decoded by its file extension and encoded anew as a JPEG of quality 90,
// for the converters of older bases, which report what failed: raises on a picture that does
// not decode and, for an extension that names no picture format, "Extension non gérée".
std::vector<uint8_t> ConvertirOctetsImageEnJPEGOuLever(const std::vector<uint8_t>& AOctets,
                                                       std::string_view AExtension);

}  // namespace calvane
