#pragma once

#include <string_view>

namespace calvane {

// Equal when only the case of ASCII letters differs (the names and tokens of the protocols:
// "Keep-Alive" and "keep-alive"); every other byte compares as it is.
bool EgalesSansCasseAscii(std::string_view AChaine1, std::string_view AChaine2);

}  // namespace calvane
