#pragma once

#include <span>

namespace calvane {

struct TGroupeTraductions;

// The groups of the spaces' texts about accounts, partners and planning, in the order in which a
// page writes them.
std::span<const TGroupeTraductions> GroupesTraductionsComptesPlanning();

}  // namespace calvane
