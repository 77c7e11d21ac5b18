#pragma once

// The fuzz entries of the application's readers of a peer's bytes (the data
// server's minimal answer to a differential download). Their corpus folders
// begin with "application_"; the application's tests replay them.

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

inline constexpr std::string_view kPrefixeCorpusApplication = "application_";

std::span<const TEntreeFuzz> EntreesFuzzApplication();
const TEntreeFuzz* EntreeFuzzApplication(std::string_view ANom);

}  // namespace calvane::fuzz
