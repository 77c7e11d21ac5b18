#pragma once

// The entry points of the fuzz targets of the web layer (fuzz/): what a peer may send back
// to the web helpers. A refusal (an Exception) is an answer, anything else a fault; the tests
// replay the committed corpus (fuzz/corpus/<Nom>, named "web_...").

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

std::span<const TEntreeFuzz> EntreesFuzzWeb();
const TEntreeFuzz* EntreeFuzzWeb(std::string_view ANom);

}  // namespace calvane::fuzz
