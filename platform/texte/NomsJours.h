#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// The French name of a weekday numbered 1 (Sunday) to 7 (Saturday), long
// ("lundi") or short ("lun."); empty outside 1..7.
std::string NomJourSemaine(int32_t AJour, bool ALong);

}  // namespace calvane
