#pragma once

// A small school base for demonstrations, written by the school base's own writer at the
// server program's version: its settings, the school's name, grid and year, the pupils', the
// parents' and the teachers' spaces published with a few tabs, a pupil of class 4A and her
// father, the teacher of her weekly Monday lesson, each with a login.

#include <cstdint>
#include <vector>

#include "foundation/serialisation/Version.h"

namespace calvane {

// The version of the server program that the demonstration serves.
TypeVersion VersionBaseDemo();
// The image of the base, as the data server hands it out.
std::vector<uint8_t> ImageBaseDemo();

}  // namespace calvane
