#pragma once

// The groups into which a course's links are split.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TXiRelationCoursRessource;
class TXiSaisiePrecision;

class TRequetesSaisiePrecision : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSaisiePrecision, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSaisiePrecision(TXiSaisiePrecision& APrecisions, TXiRelationCoursRessource& ALiens)
      : FPrecisions(APrecisions), FLiens(ALiens) {}

  // The group indices of the link's precisions, sorted, without repeats.
  std::vector<int32_t> IndicesDeGroupesDeRelation(uint32_t ARelation) const;
  // The precisions of the course's links that meet the weeks, sorted, without
  // repeats.
  std::vector<uint32_t> PrecisionsDeCours(uint32_t ACours, const TypeDomaine& ADomaine) const;

 private:
  TXiSaisiePrecision& FPrecisions;
  TXiRelationCoursRessource& FLiens;
};

}  // namespace calvane
