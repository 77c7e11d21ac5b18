#pragma once

#include <boost/describe/class.hpp>

#include "foundation/serialisation/Version.h"

namespace calvane {

// A version crosses the administration pipe as a record of its numbers.
BOOST_DESCRIBE_STRUCT(TypeVersion, (), (Numeros))

}  // namespace calvane
