#pragma once

// Guaranteed shortened days of a teacher, a class or a class part: so many
// days with nothing in their first places, so many with nothing in their last.

#include <array>
#include <cstdint>

#include "timetable/contraintes/MrvContrainteRepartitionDemiJournees.h"

namespace calvane {

class TContrainteJoursEcourtesGarantis : public TContrainteRepartitionDemiJournees {
 public:
  explicit TContrainteJoursEcourtesGarantis(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // Below zero, the days still to keep shortened, early and late.
  int32_t FInitNbreDeJoursHorsLimiteAuPlusTot = 0;
  int32_t FInitNbreDeJoursHorsLimiteAuPlusTard = 0;
  uint32_t FPlaceDansJourLimiteAuPlusTot = 0;
  uint32_t FPlaceDansJourLimiteAuPlusTard = 0;
  // Per day, the weeks its early [0], late [1] part is used.
  std::array<std::array<TypeDomaine, 2>, 7> FOccupationLimites{};
};

}  // namespace calvane
