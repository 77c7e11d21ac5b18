#pragma once

// Grade tables kept between the computations that fill one and drop it, so that the table of
// one pupil and service lends its memory to the next instead of seven arrays being made, sized
// and freed for each. A table lent out is emptied (ViderTableauDeNotes): nothing of what it held
// before it was given back shows in it. Main thread only, as its owner.

#include <cstddef>
#include <vector>

#include "schooldata/notes/TableauDeNotes.h"

namespace calvane {

class TReserveTableauxDeNotes {
 public:
  // An emptied table (capacity 5, every counter 0), in the memory of one given back if any.
  TypeTableauDeNotes Prendre();
  // Keeps the table's memory for a later Prendre (beyond kTableauxGardes, it is freed).
  void Rendre(TypeTableauDeNotes&& ATableau);

  // Enough for the tables one computation holds at a time, nested computations included.
  static constexpr size_t kTableauxGardes = 16;

 private:
  std::vector<TypeTableauDeNotes> FTableaux;
};

}  // namespace calvane
