#pragma once

// Values accumulated per place and week together with the courses that
// caused them. Idle instances wait on a process-wide stack so that a run
// allocates none once warm. Main thread.

#include <cstdint>
#include <memory>

#include "schooldata/grille/ParametresGrille.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/domaines/ValeursHebdoParPlace.h"
#include "timetable/genants/MrvCoursGenants.h"

namespace calvane {

class TCumulParPlace : public TValeursHebdoParPlace {
 public:
  explicit TCumulParPlace(const TypeInfoGrilleCalcul& AInfosBase);

  // An idle instance adapted to the grid, or a new one.
  static std::unique_ptr<TCumulParPlace> Instancier(const TypeInfoGrilleCalcul& AInfosBase);
  // Emptied and put back on the stack; the reference is cleared.
  static void Liberer(std::unique_ptr<TCumulParPlace>& AInstance);
  // The idle instances, freed at program end.
  static void ViderPile();
  static size_t TaillePile();

  TGenants GetGenants(uint32_t APlace, int32_t ASemaine) const;
  // Every place of the day but those whose position AGenants holds for the week.
  void IncrementerValeursSurJourSaufGenants(int32_t ASemaine, uint32_t AJour,
                                            const TTableauDomaine* AGenants, int32_t AValeur,
                                            uint32_t ANumeroCours);

 private:
  TypeInfoGrilleCalcul FInfoBase;
  std::unique_ptr<TGenantsParPlace> FGenants;
};

}  // namespace calvane
