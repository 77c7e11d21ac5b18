#pragma once

// The union of two lists of row numbers as a sorted set: a row found through
// both halves of a two-sided link is given once.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace calvane {

inline std::vector<uint32_t> ReunionNumeros(std::vector<uint32_t> APremiers,
                                            const std::vector<uint32_t>& ASeconds) {
  APremiers.insert(APremiers.end(), ASeconds.begin(), ASeconds.end());
  std::sort(APremiers.begin(), APremiers.end());
  APremiers.erase(std::unique(APremiers.begin(), APremiers.end()), APremiers.end());
  return APremiers;
}

}  // namespace calvane
