#pragma once

// The entry points of the fuzz targets of the HTTP layer (fuzz/): the readers of what a
// browser, a proxy or a peer sends. Same contract as the foundation's entries: a refusal (an
// Exception) is an answer, anything else is a fault. Their corpus folders are named "http_...";
// the http tests replay them (CorpusFuzzHttpTest.cpp).

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

std::span<const TEntreeFuzz> EntreesFuzzHttp();
// Null when no entry has that name.
const TEntreeFuzz* EntreeFuzzHttp(std::string_view ANom);

}  // namespace calvane::fuzz
