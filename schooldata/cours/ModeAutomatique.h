#pragma once

// Whether an operation on courses stands for the automatic placement or a user's own action.

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace calvane {

enum TypeModeAuto : uint8_t { cModeManuel, cModeAutomatique };
BOOST_DESCRIBE_ENUM(TypeModeAuto, cModeManuel, cModeAutomatique)

}  // namespace calvane
