#pragma once

#include <cstdint>

#include "schooldata/notes/Note.h"

namespace calvane {

// A grade written as units and hundredths, as tests state them.
inline constexpr TypeNote N(uint32_t AUnites, uint32_t ACentiemes = 0) {
  return ComposerNote(AUnites, ACentiemes);
}

}  // namespace calvane
