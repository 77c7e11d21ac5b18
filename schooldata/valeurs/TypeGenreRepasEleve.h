#pragma once

// The meals of a boarding regime.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum TypeGenreRepasEleve : uint8_t { RepasMidi, RepasSoir };
BOOST_DESCRIBE_ENUM(TypeGenreRepasEleve, RepasMidi, RepasSoir)

}  // namespace calvane
