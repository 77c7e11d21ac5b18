#pragma once

// An arrangement of a parent's children: where each child sits relative to
// its parent and on which weeks of the fortnight; and the best arrangements
// of volatile children the course services keep per place and week.

#include <array>
#include <cstdint>
#include <vector>

#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

struct TypeDispositionFils {
  uint32_t Numero = 0;
  uint32_t PlaceRelative = 0;
  TypeGenrePeriode Periode = SemaineA;
  friend bool operator==(const TypeDispositionFils&, const TypeDispositionFils&) = default;
};
using TypeAgencementPere = std::vector<TypeDispositionFils>;

struct TypeMeilleureDispositionsFilsVolatiles {
  std::array<std::vector<TypeAgencementPere>, 2> DispositionsParPlaceEtSemaine;
  uint32_t NumeroPere = 0;
};

}  // namespace calvane
