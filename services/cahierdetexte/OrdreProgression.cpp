/*
 * Keeps the order numbers of a group of links continuous from 1 when one is moved or removed,
 * writing through the caller's callbacks.
 */
#include "services/cahierdetexte/OrdreProgression.h"

#include <algorithm>

namespace calvane {

void ReordonnerAvecContinuite(const std::vector<uint32_t>& AGroupe, uint32_t ALien, int32_t AOrdre,
                              const std::function<void(uint32_t, int32_t)>& AFixerOrdre) {
  std::vector<uint32_t> groupe;
  for (const uint32_t lien : AGroupe)
    if (lien != ALien) groupe.push_back(lien);
  // AOrdre counts from 1 and is clamped: 0 puts the link first, 99 puts it last. Moving 9 to order
  // 1 in {5, 7, 9} gives {9, 5, 7}, numbered 1 to 3. The 64-bit subtraction cannot overflow.
  const auto position = static_cast<size_t>(
      std::clamp<int64_t>(int64_t{AOrdre} - 1, 0, static_cast<int64_t>(groupe.size())));
  groupe.insert(groupe.begin() + static_cast<std::ptrdiff_t>(position), ALien);
  for (size_t i = 0; i < groupe.size(); ++i) AFixerOrdre(groupe[i], static_cast<int32_t>(i + 1));
}

void FermerTrouOrdre(const std::vector<uint32_t>& AGroupe, int32_t AOrdre,
                     const std::function<int32_t(uint32_t)>& AOrdreDe,
                     const std::function<void(uint32_t, int32_t)>& AFixerOrdre) {
  // With orders 1, 2, 4, 5 and AOrdre 3, the last two become 3 and 4.
  for (const uint32_t lien : AGroupe)
    if (const int32_t ordre = AOrdreDe(lien); ordre >= AOrdre) AFixerOrdre(lien, ordre - 1);
}

}  // namespace calvane
