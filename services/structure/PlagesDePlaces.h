#pragma once

// The place ranges of one owner, kept with no two ranges overlapping or touching: adding a
// range merges it with its neighbours, removing one splits the ranges it cuts. The ranges are
// rows of a table, reached through the callbacks. Main thread only.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace calvane {

struct TPlagesDePlaces {
  // The owner's rows, in the table's order.
  std::function<std::vector<uint32_t>()> Lignes;
  // A row's first and last places, both included.
  std::function<std::pair<uint32_t, uint32_t>(uint32_t)> Plage;
  std::function<void(uint32_t ADebut, uint32_t AFin)> Creer;
  std::function<void(uint32_t ALigne)> Supprimer;
};

void AjouterPlage(const TPlagesDePlaces& APlages, uint32_t ADebut, uint32_t AFin);
void EnleverPlage(const TPlagesDePlaces& APlages, uint32_t ADebut, uint32_t AFin);

}  // namespace calvane
