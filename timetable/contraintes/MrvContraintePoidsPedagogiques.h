#pragma once

// The pedagogical weight of a class's morning, afternoon and day: each
// course weighs its places times its subject's weight for the class.

#include <array>
#include <cstdint>
#include <vector>

#include "timetable/contraintes/MrvContrainteCumulDemiJournee.h"

namespace calvane {

class TContraintePoidsPedagogiques : public TContrainteCumulDemiJournee {
 public:
  explicit TContraintePoidsPedagogiques(TBaseXiMrv* ABase);
  // With a weight limit, for a class or a class part, the weights at hand.
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 protected:
  TypeContributionDJ ContributionCoursAEvaluer(int32_t ASemaine,
                                               const TypeDJEmpietees& AEmpietees) override;
  TypeContributionDJ ContributionCousin(int32_t ASemaine, uint32_t AJour,
                                        const TypeContributionDJ& ACousin) override;

 private:
  int32_t Poids(uint32_t ACours) const;

  // Per week 1..52, the weight at each offset of the course; empty off the
  // evaluated weeks.
  std::array<std::vector<int32_t>, 53> FMasquePoidsCoursAEvaluer;
  int32_t FPoidsCousin = 1;
};

}  // namespace calvane
