#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/texte/Ressources.h"

namespace calvane {

// The name that the module's "DRC" text declares for each identifier asked (its first
// "#define" line), empty when the text does not declare it. The text is read once; when it
// changes, only what was appended to it is read (the whole of it when it was replaced).
std::vector<std::string> NomsDeclaresRessources(TypeModule AModule,
                                                std::span<const int32_t> AIdentifiants);

}  // namespace calvane
