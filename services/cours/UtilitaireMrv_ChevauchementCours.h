#pragma once

// Whether two courses overlap in time: placed courses by their real places and placed
// weeks, unplaced children of one father by their places in it and their fortnights.

#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

class TBaseXiMrv;

class TChevauchementCours {
 public:
  static bool Existe(TBaseXiMrv& ABaseXi, const TypeCours& ACoursA, const TypeCours& ACoursB);
  // False when either course is missing.
  static bool Existe(TBaseXiMrv& ABaseXi, uint32_t ANumeroCoursA, uint32_t ANumeroCoursB);
};

}  // namespace calvane
