/*
 * Keeps course contents in numbered lists, one list per grid number. Ajouter fills a list and
 * hands back the number to print, creating the grid on its first use. The other methods look the
 * grid up without creating it, so asking about an unknown grid leaves the map as it was.
 */
#include "printing/grille/RenvoisCoursImp.h"

#include <algorithm>

namespace calvane {

int32_t TRenvoisCoursImp::Ajouter(int32_t ANumeroGrille, const TypeInfosCoursImp& AInfos,
                                  const std::string& ATitreGrille) {
  TRenvoisGrille& grille = FParGrille[ANumeroGrille];
  // The title is taken while the grid has no content yet; a later call with another title does not
  // replace it.
  if (grille.FRenvois.empty()) grille.FTitre = ATitreGrille;
  std::vector<TInfosCours>& renvois = grille.FRenvois;
  // Position 0 gives number 1: a third distinct content gets 3, and adding the first one again
  // returns 1.
  for (size_t rang = 0; rang < renvois.size(); ++rang)
    if (renvois[rang].MemesInfosQue(AInfos)) return static_cast<int32_t>(rang) + 1;
  renvois.emplace_back(AInfos);
  return static_cast<int32_t>(renvois.size());
}

// The pointer leads into the map, so it must not be kept after SupprimerGrille or Vider.
const std::vector<TInfosCours>* TRenvoisCoursImp::RenvoisDeGrille(int32_t ANumeroGrille) const {
  const auto trouve = FParGrille.find(ANumeroGrille);
  return trouve != FParGrille.end() && !trouve->second.FRenvois.empty() ? &trouve->second.FRenvois
                                                                        : nullptr;
}

std::string TRenvoisCoursImp::TitreGrille(int32_t ANumeroGrille) const {
  const auto trouve = FParGrille.find(ANumeroGrille);
  return trouve != FParGrille.end() ? trouve->second.FTitre : std::string();
}

int32_t TRenvoisCoursImp::ProchainAImprimer(int32_t ANumeroGrille) const {
  const auto trouve = FParGrille.find(ANumeroGrille);
  return trouve != FParGrille.end() ? trouve->second.FProchainAImprimer : 1;
}

void TRenvoisCoursImp::SetProchainAImprimer(int32_t ANumeroGrille, int32_t ANumero) {
  const auto trouve = FParGrille.find(ANumeroGrille);
  if (trouve != FParGrille.end()) trouve->second.FProchainAImprimer = ANumero;
}

std::string TRenvoisCoursImp::GetStringMaxNumerosCours() const {
  size_t maximum = 0;
  for (const auto& [numero, grille] : FParGrille)
    maximum = std::max(maximum, grille.FRenvois.size());
  if (maximum == 0) return "() ";
  // With 12 contents in the fullest grid this gives "(88) ".
  return "(" + std::string(std::to_string(maximum).size(), '8') + ") ";
}

int32_t TRenvoisCoursImp::GetNumeroGrilleATraiter() const {
  for (const auto& [grille, renvois] : FParGrille)
    if (!renvois.FRenvois.empty()) return grille;
  return 0;
}

}  // namespace calvane
