#include "http/chaines/ListeRessourceImp.h"

namespace calvane {

void TypeListeRessourceImp::Append(const TypeRessourceImp& ARessource) {
  // A full storage grows (a shared one is copied by the resize); a shared one is copied at
  // the same length before the write.
  if (FItems.Longueur() == FCount) FItems.Redimensionner(CapaciteApresCroissance(FCount));
  FItems.DonneesUniques()[FCount] = ARessource;
  ++FCount;
}

void TypeListeRessourceImp::Append(std::span<const TypeRessourceImp> AListe) {
  for (const TypeRessourceImp& item : AListe) Append(item);
}

void TypeListeRessourceImp::Append(const TypeListeRessourceImp& AListe) {
  // Copied first: a list appended to itself ends with its items twice.
  std::vector<TypeRessourceImp> items = AListe.Items();
  Append(std::span<const TypeRessourceImp>(items));
}

std::vector<TypeRessourceImp> TypeListeRessourceImp::Items() const {
  if (FCount == 0) return {};
  return std::vector<TypeRessourceImp>(FItems.Donnees(), FItems.Donnees() + FCount);
}

}  // namespace calvane
