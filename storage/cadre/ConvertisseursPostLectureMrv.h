#pragma once

// The post-read converters that a school base registers after its tables,
// in their order of registration, each with the bases that call for it.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/serialisation/Version.h"

namespace calvane {

struct TConvertisseurPostLectureMrv {
  std::string_view Nom;
  // Whether a base of that product and version calls for the converter.
  bool (*Requis)(uint8_t AProduit, const TypeVersion& AVersion);
};

std::span<const TConvertisseurPostLectureMrv> ConvertisseursPostLectureMrv();

// The names of the converters that a base of that product and version
// registers, in order.
std::vector<std::string_view> NomsConvertisseursPostLecture(uint8_t AProduit,
                                                            const TypeVersion& AVersion);

}  // namespace calvane
