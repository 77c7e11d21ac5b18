#pragma once

// The birth record of pupils and national-database pupils.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

struct TypeInfoNaissance {
  TDateTime Date = 0;  // 0: not recorded
  uint32_t NumeroVilleNaissance = 0;
  uint32_t NumeroPaysNat = 0;
  uint32_t NumeroPaysNaissance = 0;
  bool Sexe = false;
};
BOOST_DESCRIBE_STRUCT(TypeInfoNaissance, (),
                      (Date, NumeroVilleNaissance, NumeroPaysNat, NumeroPaysNaissance, Sexe))

// The open-end date (2^63), later than any real date.
inline constexpr TDateTime DateInfinie = 9223372036854775808.0;

}  // namespace calvane
