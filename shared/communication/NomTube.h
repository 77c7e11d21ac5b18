#pragma once

#include <string>
#include <string_view>

#include "foundation/serialisation/Version.h"

namespace calvane {

// The name of the channel through which the administration program reaches a
// server: three identifying texts of the server application and the four
// numbers of its version.
std::string NomTubeServeurAdministre(std::string_view ATexte1, std::string_view ATexte2,
                                     std::string_view ATexte3, const TypeVersion& AVersion);

}  // namespace calvane
