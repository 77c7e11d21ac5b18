#pragma once

// The entry points of the fuzz targets of the stored tables (fuzz/): a DATA
// block of a school table read from outside bytes. A refusal (an Exception) is
// an answer, anything else is a fault; the tests replay the committed corpus
// (fuzz/corpus/<Nom>, named "storage_...") through them.

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

std::span<const TEntreeFuzz> EntreesFuzzStockage();
const TEntreeFuzz* EntreeFuzzStockage(std::string_view ANom);

}  // namespace calvane::fuzz
