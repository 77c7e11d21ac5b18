#pragma once

#include <string>

#include "foundation/objet/Guid.h"

namespace calvane {

// The key of the calendar links, drawn once per installation: 16 random bytes kept as 32
// hexadecimal digits in a file readable by its owner only. Raises when the file can be neither
// read nor written, or holds anything else.
TGUID ChargerOuCreerCleCalendrier(const std::string& ANomFichier);

}  // namespace calvane
