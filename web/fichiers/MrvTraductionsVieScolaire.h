#pragma once

#include <span>

namespace calvane {

struct TGroupeTraductions;

// The groups of the spaces' texts about school life, in the order in which a page writes them.
std::span<const TGroupeTraductions> GroupesTraductionsVieScolaire();

}  // namespace calvane
