#pragma once

// The grading rhythm of a class or a group.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum TypeGenreNotation : uint8_t { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
BOOST_DESCRIBE_ENUM(TypeGenreNotation, Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple)

}  // namespace calvane
