/*
 * Numbers course contents by their rank in their grid's list, reusing the rank of an equal
 * content.
 */
#include "printing/grids/RenvoisCoursImp.h"

namespace calvane {

int32_t TRenvoisCoursImp::Ajouter(int32_t ANumeroGrille, const TypeInfosCoursImp& AInfos) {
  // The first content of a grid creates its list here.
  std::vector<TInfosCours>& renvois = FParGrille[ANumeroGrille];
  for (size_t rang = 0; rang < renvois.size(); ++rang)
    if (renvois[rang].MemesInfosQue(AInfos)) return static_cast<int32_t>(rang) + 1;
  renvois.emplace_back(AInfos);
  return static_cast<int32_t>(renvois.size());
}

const std::vector<TInfosCours>* TRenvoisCoursImp::RenvoisDeGrille(int32_t ANumeroGrille) const {
  const auto trouve = FParGrille.find(ANumeroGrille);
  // An empty list counts as no list, so callers get null in both cases.
  return trouve != FParGrille.end() && !trouve->second.empty() ? &trouve->second : nullptr;
}

int32_t TRenvoisCoursImp::GetNumeroGrilleATraiter() const {
  for (const auto& [grille, renvois] : FParGrille)
    if (!renvois.empty()) return grille;
  return 0;
}

}  // namespace calvane
