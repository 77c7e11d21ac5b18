#pragma once

// Two subjects of a couple never on the same half-day, or the same day: a
// stated kind is a threshold of one place against the other subject's.

#include <cstdint>

#include "timetable/contraintes/MrvContrainteCumulDemiJournee.h"

namespace calvane {

class TContrainteCoupleMatieres;

class TContrainteIncompatibiliteMatiere : public TContrainteCumulDemiJournee {
 public:
  TContrainteIncompatibiliteMatiere(TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple);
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
  bool FMat1DansCousin = false;
  bool FMat2DansCousin = false;
  // The grid of the pass, for the bonuses the cousins give.
  TValeursPlaces* FValeursPlaces = nullptr;
};

}  // namespace calvane
