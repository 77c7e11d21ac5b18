#pragma once

// The private identifiers that the exchanges with the national pupil database
// require.

#include <cstdint>
#include <utility>

#include "foundation/base/BaseXi.h"
#include "schooldata/collections/PermutationAleatoire.h"

namespace calvane {

class TXiEleve;
class TXiResponsable;

class TRequetesSconet : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSconet, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSconet(TXiResponsable& AResponsables, TXiEleve& AEleves)
      : FResponsables(AResponsables), FEleves(AEleves) {}

  // The private identifier to use towards the national pupil database: the
  // row's own when valid (ADejaAttribue set); else its ident or the valid
  // form of its provisional one when free, else a free one drawn at random;
  // When the draws find nothing, the lowest free value: 0xFFFFFFFF only when
  // the row is missing or nothing is free.
  uint32_t IdPrvDeResponsable(uint32_t AResponsable, bool& ADejaAttribue) const;
  uint32_t IdPrvDEleve(uint32_t AEleve, bool& ADejaAttribue) const;

  // The draws come from the machine's strong source unless a test fixes them.
  void SetTirage(TTirageAleatoire ATirage) { FTirage = std::move(ATirage); }

 private:
  TXiResponsable& FResponsables;
  TXiEleve& FEleves;
  TTirageAleatoire FTirage = TirageAleatoireSysteme();
};

}  // namespace calvane
