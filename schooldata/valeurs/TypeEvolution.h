#pragma once

// A pupil's trend, kept with an appraisal.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum TypeEvolution : uint8_t { Vide, Hausse, sTable, Baisse };
BOOST_DESCRIBE_ENUM(TypeEvolution, Vide, Hausse, sTable, Baisse)

}  // namespace calvane
