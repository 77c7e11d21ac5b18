#pragma once

// Saves the current rows of some tables and restores them when it goes out
// of scope, however the scope is left, in the reverse order of the saves.
// The averages open one for every pupil and service: the first few tables are
// kept in place, without an allocation.

#include <array>
#include <vector>

#include "foundation/xi/XiCourant.h"

namespace calvane {

class TGardeLignesCourantes {
 public:
  TGardeLignesCourantes() = default;
  template <typename... TTables>
  explicit TGardeLignesCourantes(TTables&... ATables) {
    (Sauver(ATables), ...);
  }
  ~TGardeLignesCourantes() {
    for (auto table = FAutres.rbegin(); table != FAutres.rend(); ++table)
      (*table)->GestionCourant()->Restaurer();
    for (size_t rang = FNombre; rang > 0; --rang) FTables[rang - 1]->GestionCourant()->Restaurer();
  }
  TGardeLignesCourantes(const TGardeLignesCourantes&) = delete;
  TGardeLignesCourantes& operator=(const TGardeLignesCourantes&) = delete;

  void Sauver(TXiCourant& ATable) {
    ATable.GestionCourant()->Sauver();
    if (FNombre < FTables.size())
      FTables[FNombre++] = &ATable;
    else
      FAutres.push_back(&ATable);
  }

 private:
  std::array<TXiCourant*, 4> FTables{};
  size_t FNombre = 0;
  // Beyond the first four, in the order of the saves.
  std::vector<TXiCourant*> FAutres;
};

}  // namespace calvane
