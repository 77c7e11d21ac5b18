#pragma once

// The rows that name a room and go with it, one step per owning service, in the order the
// deletion takes them. A step whose service the base does not serve refuses by name when it
// has rows to delete, so that nothing is left naming a deleted room.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace calvane {

class TBaseXi;
class TServiceBase;

struct TEtapeSuppressionSalle {
  // The interface that owns the rows.
  std::string_view Service;
  std::function<std::vector<uint32_t>(TBaseXi& ABase, uint32_t ASalle)> Lignes;
  // Deletes them all or raises.
  std::function<void(const TServiceBase& AService, const std::vector<uint32_t>& ALignes)> Supprimer;
};

const std::vector<TEtapeSuppressionSalle>& EtapesSuppressionSalle();

// Every step over the room, inside the caller's transaction.
void SupprimerCeQuiNommeLaSalle(const TServiceBase& AService, uint32_t ASalle);

}  // namespace calvane
