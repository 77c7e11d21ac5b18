#pragma once

// A couple's subject 1 never directly followed by its subject 2 within a
// sequence of the same day.

#include <cstdint>

#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteCoupleMatieres;

class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
 public:
  TContrainteSuccessionMatieres(TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  TContrainteCoupleMatieres& FCouple;
};

}  // namespace calvane
