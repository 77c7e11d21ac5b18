#pragma once

// The entry points of the fuzz targets of the session layer (fuzz/): what a browser sends
// to a session, enciphered payloads, row identifiers and the vector of the first call. As
// for the foundation's entries, a refusal (an Exception) is an answer, anything else is a
// fault; the tests replay the committed corpus (fuzz/corpus/<Nom>, named "sessions_...").

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

std::span<const TEntreeFuzz> EntreesFuzzSessions();
const TEntreeFuzz* EntreeFuzzSessions(std::string_view ANom);

}  // namespace calvane::fuzz
