#pragma once

// A picture of every table of a base: its live numbers with their
// identifiers, the last identifier given and the row it stands on. Two pictures compare equal
// when a trial left the base as it found it.

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/xi/XiClientServeur.h"

namespace calvane::essai {

struct TInstantaneTable {
  int32_t Position = 0;
  std::vector<std::pair<uint32_t, uint32_t>> NumerosEtIdents;
  uint32_t DernierIdent = 0;
  uint32_t Courant = 0;
  bool operator==(const TInstantaneTable&) const = default;
};

inline std::vector<TInstantaneTable> InstantaneTables(const TBaseXi& ABase) {
  std::vector<TInstantaneTable> instantane;
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TXiClientServeur_* table = ABase.GetTableFromIndex(i);
    if (!table) continue;
    const TGestionCourant_* courant = table->GestionCourant();
    TInstantaneTable photo{i, {}, table->DernierIdent(),
                           courant ? courant->NumeroArticleCourant() : 0};
    for (uint32_t numero : table->ListeNumeros().Items())
      photo.NumerosEtIdents.emplace_back(numero, table->IdentDeNumero(numero));
    instantane.push_back(std::move(photo));
  }
  return instantane;
}

}  // namespace calvane::essai
