#pragma once

// The entry points of the fuzz targets of the school data (fuzz/): stored
// parameter blocks read from outside bytes. As for the foundation's entries, a
// refusal (an Exception) is an answer, anything else is a fault; the tests
// replay the committed corpus (fuzz/corpus-schooldata/<Nom>) through them.

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz::scolaire {

std::span<const TEntreeFuzz> EntreesFuzz();
const TEntreeFuzz* EntreeFuzz(std::string_view ANom);

}  // namespace calvane::fuzz::scolaire
