#pragma once

// The entry points of the fuzz targets of the printing engine (fuzz/): the pictures (JPEG, PNG)
// that reports draw (logos, stamps, signatures of the school base). Same contract as the
// foundation's entries. Their corpus folders are named "printing_..."; the printing tests
// replay them (CorpusFuzzImpressionTest.cpp).

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

std::span<const TEntreeFuzz> EntreesFuzzImpression();
// Null when no entry has that name.
const TEntreeFuzz* EntreeFuzzImpression(std::string_view ANom);

}  // namespace calvane::fuzz
