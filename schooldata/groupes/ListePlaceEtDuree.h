#pragma once

// A growable list of places and durations with value semantics: copies share
// their array until one of them changes it.

#include <cstddef>
#include <memory>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

class TypeListePlaceEtDuree {
 public:
  // The items, exactly Nombre() of them.
  std::vector<TypePlaceEtDuree> Items() const;
  // A full array grows to 8 items below 8, else by half its length.
  void Append(const TypePlaceEtDuree& AItem);
  void Clear() { FNombre = 0; }

  size_t Nombre() const { return FNombre; }
  size_t Capacite() const { return FTableau ? FTableau->size() : 0; }

 private:
  std::shared_ptr<std::vector<TypePlaceEtDuree>> FTableau;
  size_t FNombre = 0;
};

}  // namespace calvane
