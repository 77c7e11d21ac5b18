#pragma once

// The entry points of the fuzz targets of the school data (fuzz/): stored
// parameter blocks read from outside bytes. As for the foundation's entries, a
// refusal (an Exception) is an answer, anything else is a fault; the tests
// replay the committed corpus (fuzz/corpus/<Nom>, named "schooldata_...") through them.

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

std::span<const TEntreeFuzz> EntreesFuzzScolaires();
const TEntreeFuzz* EntreeFuzzScolaire(std::string_view ANom);

}  // namespace calvane::fuzz
