#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiEleve;
class TXiRegimeEleve;
class TXiRegimeSortie;

// The labels of the pupils' regimes.
class TRequetesVisuRegimes : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuRegimes, TRequetesVisu)

 public:
  TRequetesVisuRegimes(TXiRegimeEleve& ARegimes, TXiEleve& AEleves, TXiRegimeSortie& ARegimesSortie)
      : FRegimes(ARegimes), FEleves(AEleves), FRegimesSortie(ARegimesSortie) {}

  // The long or short label; empty for a missing regime.
  std::string LibelleRegime(uint32_t ANumero, bool ALong) const;
  // The long label of the pupil's current regime, trimmed; empty for a missing pupil.
  std::string RegimeDEleve(uint32_t AEleve) const;

 private:
  TXiRegimeEleve& FRegimes;
  TXiEleve& FEleves;
  [[maybe_unused]] TXiRegimeSortie& FRegimesSortie;
};

}  // namespace calvane
