#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "printing/grids/InfosCours.h"

namespace calvane {

// The course contents that did not fit their cells, by grid: numbered from 1 in each grid,
// equal contents sharing one number.
class TRenvoisCoursImp {
 public:
  // The content's number in the grid.
  int32_t Ajouter(int32_t ANumeroGrille, const TypeInfosCoursImp& AInfos);
  const std::vector<TInfosCours>* RenvoisDeGrille(int32_t ANumeroGrille) const;
  void SupprimerGrille(int32_t ANumeroGrille) { FParGrille.erase(ANumeroGrille); }
  void Vider() { FParGrille.clear(); }
  // The first grid with footnotes, 0 when none.
  int32_t GetNumeroGrilleATraiter() const;

 private:
  std::map<int32_t, std::vector<TInfosCours>> FParGrille;
};

}  // namespace calvane
