/*
 * Stores the items at the front of an array that may be longer than the list and may be shared
 * with copies of it; FNombre tells how many count.
 */
#include "schooldata/groupes/ListePlaceEtDuree.h"

namespace calvane {

std::vector<TypePlaceEtDuree> TypeListePlaceEtDuree::Items() const {
  if (!FTableau) return {};
  return std::vector<TypePlaceEtDuree>(FTableau->begin(),
                                       FTableau->begin() + static_cast<std::ptrdiff_t>(FNombre));
}

void TypeListePlaceEtDuree::Append(const TypePlaceEtDuree& AItem) {
  const size_t capacite = Capacite();
  size_t nouvelleCapacite = capacite;
  // Capacity goes 0, 8, 12, 18.
  if (FNombre == capacite) nouvelleCapacite = capacite < 8 ? 8 : capacite + capacite / 2;
  // A shared array is copied even when it has room, otherwise the write would show in the other
  // lists that hold it.
  if (!FTableau || FTableau.use_count() > 1 || nouvelleCapacite != capacite) {
    auto tableau = std::make_shared<std::vector<TypePlaceEtDuree>>(nouvelleCapacite);
    if (FTableau)
      std::copy(FTableau->begin(), FTableau->begin() + static_cast<std::ptrdiff_t>(FNombre),
                tableau->begin());
    FTableau = std::move(tableau);
  }
  (*FTableau)[FNombre++] = AItem;
}

}  // namespace calvane
