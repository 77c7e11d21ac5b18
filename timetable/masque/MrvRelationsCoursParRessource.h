#pragma once

// The relations of one course grouped by resource, read from the relation table once. A course
// tried with hundreds of candidates asks, for each of them, for his own relations of it: one
// walk of the course's relations answers them all, where each question was two descents of the
// relation index. Valid while the course's relations do not change (one evaluation). Main
// thread.

#include <cstdint>
#include <span>
#include <vector>

#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TXiRelationCoursRessource;

class TRelationsCoursParRessource {
 public:
  // Reads ACours's relations; Couvre tells the course afterwards.
  void Remplir(TXiRelationCoursRessource& ARelations, uint32_t ACours);
  void Vider();
  bool Couvre(uint32_t ACours) const { return FCours != 0 && FCours == ACours; }
  // The course's relations with the resource, in the order of the relation index by course.
  std::span<const uint32_t> Relations(TypeGenreRessource AGenre, uint32_t ANumero) const;

 private:
  static uint64_t Cle(TypeGenreRessource AGenre, uint32_t ANumero) {
    return (static_cast<uint64_t>(AGenre) << 32) | ANumero;
  }

  uint32_t FCours = 0;
  // Sorted by key, each key's relations in the index's order.
  std::vector<uint64_t> FCles;
  std::vector<uint32_t> FRelations;
};

}  // namespace calvane
