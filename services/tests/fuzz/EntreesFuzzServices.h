#pragma once

// The entry points of the fuzz targets of the base's own services (fuzz/):
// outside bytes a service reads. A refusal is an answer, anything else is a
// fault; the tests replay the committed corpus (fuzz/corpus/<Nom>, named
// "services_...") through them.

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

std::span<const TEntreeFuzz> EntreesFuzzServices();
const TEntreeFuzz* EntreeFuzzServices(std::string_view ANom);

}  // namespace calvane::fuzz
