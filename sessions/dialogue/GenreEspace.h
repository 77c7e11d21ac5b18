#pragma once

#include <cstdint>

#include "http/espaces/Type_GenreEspace.h"

namespace calvane {

// The web side's view of the data server's exclusive mode.
enum class TypeEtatModeExclusifHttp : uint8_t {
  emeh_Normal,
  emeh_ModeExclusif,
  emeh_BaseARechargerApresModeExclusif,
};

}  // namespace calvane
