#pragma once

// A teacher keeps its guaranteed free days and half-days each week.

#include "timetable/contraintes/MrvContrainteRepartitionDemiJournees.h"

namespace calvane {

class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
 public:
  explicit TContraintePlagesHorairesGaranties(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

}  // namespace calvane
