#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// The French name of a month numbered 1 (January) to 12, long ("septembre") or
// short ("sept."); empty outside 1..12.
std::string NomMois(int32_t AMois, bool ALong);

}  // namespace calvane
