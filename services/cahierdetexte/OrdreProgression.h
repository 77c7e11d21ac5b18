#pragma once

// The ordering rule of the progressions' ranked siblings (top folders of a progression,
// sub-folders of a folder, elements of a folder): ranks from 1, a moved sibling inserted at its
// new place and the group renumbered, a gap closed when a sibling leaves.

#include <cstdint>
#include <functional>
#include <vector>

namespace calvane {

// AGroupe in rank order; gives each sibling its new rank through AFixerOrdre (sibling, rank),
// ALien put at AOrdre (a rank below 1 or beyond the group puts it first or last).
void ReordonnerAvecContinuite(const std::vector<uint32_t>& AGroupe, uint32_t ALien, int32_t AOrdre,
                              const std::function<void(uint32_t, int32_t)>& AFixerOrdre);
// Every sibling of rank ≥ AOrdre gets its rank − 1; AOrdreDe reads a rank.
void FermerTrouOrdre(const std::vector<uint32_t>& AGroupe, int32_t AOrdre,
                     const std::function<int32_t(uint32_t)>& AOrdreDe,
                     const std::function<void(uint32_t, int32_t)>& AFixerOrdre);

}  // namespace calvane
