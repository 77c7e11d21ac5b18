#include "schooldata/notes/ReserveTableauxDeNotes.h"

#include <utility>

namespace calvane {

TypeTableauDeNotes TReserveTableauxDeNotes::Prendre() {
  TypeTableauDeNotes tableau;
  if (!FTableaux.empty()) {
    tableau = std::move(FTableaux.back());
    FTableaux.pop_back();
  }
  tableau.ViderTableauDeNotes();
  return tableau;
}

void TReserveTableauxDeNotes::Rendre(TypeTableauDeNotes&& ATableau) {
  // A table moved from, or never filled, has no memory to lend.
  if (ATableau.FTableNotes.capacity() == 0 || FTableaux.size() >= kTableauxGardes) return;
  FTableaux.push_back(std::move(ATableau));
}

}  // namespace calvane
