#pragma once

// A couple's subject 1 never directly followed by its subject 2 within a
// sequence of the same day.

#include <cstdint>

#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TBaseXiMrv;
class TContrainteCoupleMatieres;

// The course a succession names first or second: with AOptimiserPeres, a
// parent course gives way to its first child of AMatiere, when it has one.
uint32_t CoursDeSuccession(TBaseXiMrv& ABase, uint32_t ACours, uint32_t AMatiere,
                           bool AOptimiserPeres);

class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
 public:
  TContrainteSuccessionMatieres(TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  TContrainteCoupleMatieres& FCouple;
};

}  // namespace calvane
