#pragma once

// The services through which a pupil is assessed on a pillar: for the modern-language pillar
// ("LVE-A2") the pupil's whole-subject modern-language services of the school year, each once;
// for any other pillar the single service 0.

#include <cstdint>
#include <vector>

namespace calvane {

class TBaseXi;

std::vector<uint32_t> ServicesDeLElevePourPilier(TBaseXi& ABase, uint32_t AEleve, uint32_t APilier);

}  // namespace calvane
