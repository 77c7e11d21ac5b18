#pragma once

// Courses, each with the weeks that concern it: where a progression's element is handed out.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

struct TypeCoursDomaine {
  std::vector<uint32_t> Cours;
  // The weeks of the course at the same position.
  std::vector<TypeDomaine> Domaines;
};
BOOST_DESCRIBE_STRUCT(TypeCoursDomaine, (), (Cours, Domaines))

}  // namespace calvane
