#pragma once

#include <cstdint>

namespace calvane {

// Adds the font configuration ("PolicesImpression") and the default school logo ("LogoParDefaut")
// shipped with the program to its resources; the printing library's build generates it.
void EnregistrerRessourcesImpression(uintptr_t AModule);

}  // namespace calvane
