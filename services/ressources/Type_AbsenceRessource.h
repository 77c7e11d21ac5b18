#pragma once

// How the walk of the courses under a resource absence widens the absent resource.

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

enum TypeOptionParcoursAbsenceRessource : uint8_t { opaAvecClasseMere, opaAvecComposantes };
BOOST_DESCRIBE_ENUM(TypeOptionParcoursAbsenceRessource, opaAvecClasseMere, opaAvecComposantes)
using TypeOptionsParcoursAbsenceRessource = TEnsemble<TypeOptionParcoursAbsenceRessource>;

}  // namespace calvane
