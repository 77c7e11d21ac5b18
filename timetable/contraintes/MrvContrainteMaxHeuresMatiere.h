#pragma once

// At most so many places of a couple's two subjects a half-day or a day,
// with or without each week's twin of the same fortnight.

#include <cstdint>

#include "timetable/contraintes/MrvContrainteCumulDemiJournee.h"

namespace calvane {

class TContrainteCoupleMatieres;

class TContrainteMaxHeuresMatiere : public TContrainteCumulDemiJournee {
 public:
  TContrainteMaxHeuresMatiere(TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple,
                              bool ACumulerSemainesJumelles);
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                       TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) override;

 protected:
  TypeContributionDJ ContributionCoursAEvaluer(int32_t ASemaine,
                                               const TypeDJEmpietees& AEmpietees) override;
  TypeContributionDJ ContributionCousin(int32_t ASemaine, uint32_t AJour,
                                        const TypeContributionDJ& ACousin) override;

 private:
  TContrainteCoupleMatieres& FCouple;
  TValeursPlaces* FValeursPlaces = nullptr;
};

}  // namespace calvane
