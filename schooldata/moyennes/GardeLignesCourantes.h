#pragma once

// Saves the current rows of some tables and restores them when it goes out
// of scope, however the scope is left, in the reverse order of the saves.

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
    for (auto table = FTables.rbegin(); table != FTables.rend(); ++table)
      (*table)->GestionCourant()->Restaurer();
  }
  TGardeLignesCourantes(const TGardeLignesCourantes&) = delete;
  TGardeLignesCourantes& operator=(const TGardeLignesCourantes&) = delete;

  void Sauver(TXiCourant& ATable) {
    ATable.GestionCourant()->Sauver();
    FTables.push_back(&ATable);
  }

 private:
  std::vector<TXiCourant*> FTables;
};

}  // namespace calvane
