/*
 * Builds a random order by drawing positions in a shrinking list, with a bounded draw supplied by
 * the caller or taken from the system source.
 */
#include "schooldata/collections/PermutationAleatoire.h"

#include <limits>
#include <numeric>

#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

TTirageAleatoire TirageAleatoireSysteme() {
  return [](uint32_t ABorne) -> uint32_t {
    // Also keeps a bound of zero away from the modulo.
    if (ABorne <= 1) return 0;
    // Rejection keeps every value equally likely.
    const uint32_t limite =
        std::numeric_limits<uint32_t>::max() - std::numeric_limits<uint32_t>::max() % ABorne;
    // For a bound of 10 the limit is 4294967290, so the six highest values are drawn again.
    uint32_t tire = 0;
    do RemplirOctetsAleatoires(reinterpret_cast<uint8_t*>(&tire), sizeof tire);
    while (tire >= limite);
    return tire % ABorne;
  };
}

std::vector<int32_t> PermutationAleatoire(int32_t ANombre, const TTirageAleatoire& ATirage) {
  if (ANombre < 1) return {};
  std::vector<int32_t> restants(static_cast<size_t>(ANombre));
  std::iota(restants.begin(), restants.end(), 0);
  std::vector<int32_t> ordre;
  ordre.reserve(restants.size());
  // With three items, draws 1, 1, 0 give the order 1, 2, 0.
  while (!restants.empty()) {
    uint32_t position = ATirage(static_cast<uint32_t>(restants.size()));
    // A draw out of its bound (a broken generator) takes the last item.
    if (position >= restants.size()) position = static_cast<uint32_t>(restants.size() - 1);
    ordre.push_back(restants[position]);
    restants.erase(restants.begin() + position);
  }
  return ordre;
}

}  // namespace calvane
