#pragma once

// Grading helpers about one pupil of the base: his subject services and the
// count of his sanctions the class council shows. Main thread only.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TEleve {
 public:
  TEleve() = delete;
  // The pupil made current; his subject services of the span shown on his report card.
  static std::vector<uint32_t> ListeNumeroServicesPeresEleve(TBaseXi& ABase, uint32_t AEleve,
                                                             TDateTime AJusquA, TDateTime ADepuis);
};

// The current pupil's sanctions requested between the two days, both included.
int32_t NombreSanctionsEleve(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA);
// Summed over the pupils of the current class during the dates.
int32_t NombreSanctionsClasse(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA);
// A walk's action: adds the current pupil to the TypeEnsembleCardinal of ADonnees.
bool AjouterEleveCourant(TBaseXi& ABase, void* ADonnees);

}  // namespace calvane
