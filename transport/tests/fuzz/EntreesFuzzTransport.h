#pragma once

// The fuzz entries of the transport's readers of a peer's bytes (frames,
// control messages with host descriptions and login answers, order objects).
// Their corpus folders begin with "transport_"; the transport's tests replay them.

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

inline constexpr std::string_view kPrefixeCorpusTransport = "transport_";

std::span<const TEntreeFuzz> EntreesFuzzTransport();
const TEntreeFuzz* EntreeFuzzTransport(std::string_view ANom);

}  // namespace calvane::fuzz
