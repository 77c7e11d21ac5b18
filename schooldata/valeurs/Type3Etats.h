#pragma once

// A yes/no answer that may be unknown; one byte holding the ordinal.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum Type3Etats : uint8_t { TE_Inconnu, TE_Oui, TE_Non };
BOOST_DESCRIBE_ENUM(Type3Etats, TE_Inconnu, TE_Oui, TE_Non)

}  // namespace calvane
