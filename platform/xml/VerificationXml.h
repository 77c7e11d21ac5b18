#pragma once

#include <string_view>

namespace calvane {

// True when the text parses as one XML document (no network access, no external entities).
bool EstXmlBienForme(std::string_view ATexte);

}  // namespace calvane
