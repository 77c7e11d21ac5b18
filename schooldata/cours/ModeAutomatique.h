#pragma once

// Whether an operation on courses stands for the automatic placement or a user's own action.

#include <cstdint>

namespace calvane {

enum TypeModeAuto : uint8_t { cModeManuel, cModeAutomatique };

}  // namespace calvane
