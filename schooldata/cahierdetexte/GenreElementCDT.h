#pragma once

// What a homework-book element is: a lesson content or a piece of work to do.
// Rows that point to an element keep this kind beside its number.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum TypeGenreElementCDT : uint8_t { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
BOOST_DESCRIBE_ENUM(TypeGenreElementCDT, tGECDT_ContenuDeCours, tGECDT_TravailAFaire)

}  // namespace calvane
