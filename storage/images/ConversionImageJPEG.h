#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace calvane {

// The image decoded by its file extension (".bmp" only) and encoded anew as a
// JPEG of quality 90. Raises on an undecodable image and, for any other
// extension, "Extension non gérée".
std::vector<uint8_t> ConvertirOctetsImageEnJPEG(const std::vector<uint8_t>& AOctets,
                                                std::string_view AExtension);

}  // namespace calvane
