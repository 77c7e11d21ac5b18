#pragma once

// What a homework-book link points to: a lesson content or a piece of homework.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum TypeGenreElementCDT : uint8_t { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
BOOST_DESCRIBE_ENUM(TypeGenreElementCDT, tGECDT_ContenuDeCours, tGECDT_TravailAFaire)

}  // namespace calvane
