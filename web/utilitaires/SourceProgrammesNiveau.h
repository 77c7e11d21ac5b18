#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "storage/tables/cahierdetexte/MatiereProgramme.h"

namespace calvane {

using TStringMatiereProgrammeDynArray = std::vector<TStringMatiereProgramme>;

// Gives the programmes of one level; may raise (the answer can travel to the data server).
using TSourceProgrammesNiveau =
    std::function<TStringMatiereProgrammeDynArray(uint32_t ANumeroNiveau)>;

}  // namespace calvane
