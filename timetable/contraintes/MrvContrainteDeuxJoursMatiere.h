#pragma once

// A couple's two subjects neither on the same day nor on neighbouring days;
// the days left free are then preferred at the week's ends and middle.

#include <bitset>
#include <cstdint>

#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteCoupleMatieres;

class TContrainteDeuxJoursMatiere : public TContrainteIndirecteCours {
 public:
  TContrainteDeuxJoursMatiere(TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple);
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  TContrainteCoupleMatieres& FCouple;
  std::bitset<256> FJoursInterdits;
};

}  // namespace calvane
