#pragma once

// In each week, a couple's subject 1 before its subject 2: the course of
// subject 2 waits for the first subject-1 cousin, the course of subject 1
// comes before the first subject-2 cousin.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteCoupleMatieres;

// The constraints that only conclude once every cousin is seen.
class TContrainteTransitoireGlobale : public TContrainteIndirecteCours {
 public:
  using TContrainteIndirecteCours::TContrainteIndirecteCours;
};

class TContrainteOrdreHebdo : public TContrainteTransitoireGlobale {
 public:
  TContrainteOrdreHebdo(TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple);
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  TContrainteCoupleMatieres& FCouple;
  TypeCardinalParSemaine FPlaceAvecBloqueur{};
  TypeCardinalParSemaine FPremierBloqueur{};
  TypeCardinalParSemaine FNbBloqueurs{};
  TypeCardinalParSemaine FPlaceAvecBloquable{};
  TypeCardinalParSemaine FPremierBloquable{};
};

}  // namespace calvane
