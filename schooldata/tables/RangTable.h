#pragma once

// The rank of a table among the school base's: the base makes its tables by
// rising rank, and the stored base registers them, and writes their blocks, by
// rising rank too. Ranks go by tens, so that a new table takes a free rank
// between two others without renumbering them.

#include <cstdint>

namespace calvane {

struct TRangTable {
  TRangTable(uint32_t ARang) : Creation(ARang), Chargement(ARang) {}
  // A table whose stored block stands elsewhere than its place in the base.
  TRangTable(uint32_t ACreation, uint32_t AChargement)
      : Creation(ACreation), Chargement(AChargement) {}

  uint32_t Creation;
  uint32_t Chargement;
};

}  // namespace calvane
