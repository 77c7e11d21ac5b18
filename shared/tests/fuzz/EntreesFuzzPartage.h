#pragma once

// The fuzz entries of the shared layer's decoders of outside bytes (fuzz/): the XML of property
// sets, the option files, the administered-server list and the XML formatter. Their corpus
// folders are named with the prefix "shared_"; the shared layer's tests replay them
// (CorpusFuzzPartageTest.cpp).

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

// The prefix of the corpus folders of these entries.
inline constexpr std::string_view KPrefixePartage = "shared_";

std::span<const TEntreeFuzz> EntreesFuzzPartage();
// Null when no entry has that name.
const TEntreeFuzz* EntreeFuzzPartage(std::string_view ANom);

}  // namespace calvane::fuzz
