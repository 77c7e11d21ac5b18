#pragma once

// The half-day limits and parts of every start of a course in one day and week, as the
// half-board's end writes them for the cumulative half-day constraints: worked out from the
// lunch settings, the services left free and the places the course's mask occupies that week.
// The candidates of a trial, tried in turn, mostly ask the same again: the last answer is kept
// with all it was worked out from, and given again while those are the same.

#include <cstdint>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "timetable/contexte/MrvInfosDemiJournees.h"

namespace calvane {

// All a day's figures depend on.
struct TypeEntreesDemiJournees {
  TypeParametresDemiPension Params;
  // The services left free (bit s for service s).
  uint8_t Libres = 0;
  uint32_t NombreDebuts = 0;
  // The mask's first and last occupied offsets of the week, and whether it has none.
  uint32_t Premier = 0;
  uint32_t Dernier = 0;
  bool Contigu = true;
  // The offsets the course occupies that week.
  std::vector<bool> Occupe;
  bool operator==(const TypeEntreesDemiJournees&) const = default;
};

// Writes a day's limits before the course (DJAvant), after it at each start (DJApres, empty
// without a lunch part) and its parts at each start (DJEmpietees).
void CalculerDemiJourneesDesDebuts(const TypeEntreesDemiJournees& AEntrees, TypeInfoDJ& AInfo);

class TDemiJourneesDesDebuts {
 public:
  // As CalculerDemiJourneesDesDebuts; the entries are those of the last call when they equal
  // them.
  void Remplir(const TypeEntreesDemiJournees& AEntrees, TypeInfoDJ& AInfo);

 private:
  bool FGarde = false;
  TypeEntreesDemiJournees FEntrees;
  TypeInfoDJ FResultat;
};

}  // namespace calvane
