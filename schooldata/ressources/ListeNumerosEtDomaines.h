#pragma once

// A list of (number, week set, count) items.

#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

struct TypeNumeroEtDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  int32_t NbOccurrences = 0;
};

class TypeListeNumerosEtDomaines {
 public:
  int32_t Count() const { return FNbItems; }
  // The length of the item array, spare entries included.
  int32_t Capacite() const { return static_cast<int32_t>(FItems.size()); }
  const TypeNumeroEtDomaine& operator[](int32_t AIndex) const { return FItems[AIndex]; }

  void Vider();
  // A full array grows by 10 up to 29 items, by 100 beyond.
  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
  std::vector<TypeNumeroEtDomaine> VersTableau() const;

 private:
  std::vector<TypeNumeroEtDomaine> FItems;
  int32_t FNbItems = 0;
};

}  // namespace calvane
