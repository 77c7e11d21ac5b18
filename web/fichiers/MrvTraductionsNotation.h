#pragma once

#include <span>

namespace calvane {

struct TGroupeTraductions;

// The groups of the spaces' texts about grades, competences and reports, in the order in which a
// page writes them.
std::span<const TGroupeTraductions> GroupesTraductionsNotation();

}  // namespace calvane
