#pragma once

// What a piece of homework asks of the pupil: to learn, to do, or either.

#include <boost/describe.hpp>
#include <cstdint>

namespace calvane {

enum TypeGenreTravailAFaire : uint8_t { G0_Tous, G1_AApprendre, G2_AFaire };
BOOST_DESCRIBE_ENUM(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)

}  // namespace calvane
