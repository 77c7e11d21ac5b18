#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace calvane {

// The kinds of resource that the ENT web service publishes.
enum TypeGenreRessourceENT : uint8_t { RENT_Professeur, RENT_Parent, RENT_Eleve };
BOOST_DESCRIBE_ENUM(TypeGenreRessourceENT, RENT_Professeur, RENT_Parent, RENT_Eleve)

}  // namespace calvane
