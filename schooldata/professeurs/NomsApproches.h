#pragma once

// The loose comparison of person names that the teacher and inspector
// searches share: blanks and hyphens removed, case and accents ignored.

#include <string>
#include <string_view>

namespace calvane {

std::string NomSansBlancsNiTirets(std::string_view ANom);
bool NomsApproches(std::string_view ANomCherche, std::string_view ANom);

}  // namespace calvane
