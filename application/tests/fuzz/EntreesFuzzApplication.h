#pragma once

// The fuzz entries of the application layer's decoders of outside bytes (fuzz/): the
// hosted-installation parameter of the command line. Their corpus folders are named with the
// prefix "application_"; the application layer's tests replay them
// (CorpusFuzzApplicationTest.cpp).

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

inline constexpr std::string_view KPrefixeApplication = "application_";

std::span<const TEntreeFuzz> EntreesFuzzApplication();
// Null when no entry has that name.
const TEntreeFuzz* EntreeFuzzApplication(std::string_view ANom);

}  // namespace calvane::fuzz
