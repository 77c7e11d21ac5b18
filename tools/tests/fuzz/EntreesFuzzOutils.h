#pragma once

// The fuzz entries of the stand-in data server's readers of what its clients send: the request
// blocks of the calls it serves, the fingerprints of a client's cache, and the web entries it
// carries out on its demonstration base. Their corpus folders begin with "tools_"; the tools'
// tests replay them.

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

inline constexpr std::string_view kPrefixeCorpusOutils = "tools_";

std::span<const TEntreeFuzz> EntreesFuzzOutils();
const TEntreeFuzz* EntreeFuzzOutils(std::string_view ANom);

}  // namespace calvane::fuzz
