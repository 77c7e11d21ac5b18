#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// Looks for an instance name that no other process of the machine holds: attempt k (from 1)
// uses the name followed, from the second attempt on, by the decimal k (an empty name: the
// application's title). The first free name's lock (an exclusive flock named after it in
// ADossierVerrous, "Verrous" of the program data when empty) is held until the process ends.
// False when every attempt found the name taken. A window class names nothing here: a server
// has no window to bring forward.
bool TrouverNomInstanceLibre(const std::string& ANom, const std::string& ATitreApplication,
                             int32_t ANombreEssais, const std::string& ADossierVerrous = {});

}  // namespace calvane
