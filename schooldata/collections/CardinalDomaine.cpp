/*
 * Keeps pairs in insertion order, duplicates included, in an array whose size is the capacity
 * while FCount marks the used part.
 */
#include "schooldata/collections/CardinalDomaine.h"

namespace calvane {

void TypeListeCardinalDomaine::Ajouter(const TypeCardinalDomaine& APaire) {
  // A full list goes from 0 to 8, then 12, then 18 slots.
  if (FCount == Capacite())
    FItems.resize(static_cast<size_t>(FCount <= 7 ? 8 : FCount + FCount / 2));
  FItems[static_cast<size_t>(FCount++)] = APaire;
}

void TypeListeCardinalDomaine::Append(const TypeCardinalDomaineDynArray& APaires) {
  for (const TypeCardinalDomaine& paire : APaires) Ajouter(paire);
}

void TypeListeCardinalDomaine::Assign(const TypeCardinalDomaineDynArray& APaires) {
  Vider();
  Append(APaires);
}

int32_t TypeListeCardinalDomaine::RemoveOnce(const TypeCardinalDomaine& APaire, bool AFromEnd) {
  int32_t trouve = -1;
  if (AFromEnd) {
    for (int32_t i = FCount - 1; i >= 0 && trouve < 0; --i)
      if (FItems[static_cast<size_t>(i)] == APaire) trouve = i;
  } else {
    for (int32_t i = 0; i < FCount && trouve < 0; ++i)
      if (FItems[static_cast<size_t>(i)] == APaire) trouve = i;
  }
  // The complement is negative even for an empty list: -1 with no items, -4 with three.
  if (trouve < 0) return ~FCount;
  // Later items shift down one place to keep their order.
  for (int32_t i = trouve; i + 1 < FCount; ++i)
    FItems[static_cast<size_t>(i)] = FItems[static_cast<size_t>(i + 1)];
  FItems[static_cast<size_t>(--FCount)] = TypeCardinalDomaine{};
  return trouve;
}

}  // namespace calvane
