#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace calvane {

// Authorisation kinds of a users-base group.
enum TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };
BOOST_DESCRIBE_ENUM(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

}  // namespace calvane
