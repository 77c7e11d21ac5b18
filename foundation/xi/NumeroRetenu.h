#pragma once

// A row number that a look-up over one table's rows found, kept with the count of that table's
// changes it was found under (TCustomXi::Changements): while the count holds, the table holds
// the rows it was found among, and the look-up would answer the same. The new-row defaults of
// another table ask such a look-up (the main establishment, a predefined motive) for every row
// of a read, where the table looked in does not change between them.
//
// Main thread only, as the table it follows.

#include <cstdint>
#include <utility>

#include "foundation/xi/CustomXi.h"

namespace calvane {

class TNumeroRetenu {
 public:
  // AChercher's answer over ATable, the one kept when ATable has not changed since it was found.
  // A look-up that changes the table is asked again at the next call.
  template <class TRecherche>
  uint32_t Lire(const TCustomXi& ATable, TRecherche&& AChercher) {
    const uint64_t changements = ATable.Changements();
    if (FRetenu && FChangements == changements) return FNumero;
    FNumero = std::forward<TRecherche>(AChercher)();
    FChangements = changements;
    FRetenu = true;
    return FNumero;
  }

 private:
  uint64_t FChangements = 0;
  uint32_t FNumero = 0;
  bool FRetenu = false;
};

}  // namespace calvane
