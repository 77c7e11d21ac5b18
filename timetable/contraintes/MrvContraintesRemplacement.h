#pragma once

// What makes a replacing teacher a sensible choice for a substitute course:
// its replacement priorities, a gap between two of its courses, and days and
// half-days where it is already present. Substitute sets only.

#include <vector>

#include "timetable/contraintes/MrvContrainteRepartitionDemiJournees.h"

namespace calvane {

class TContraintePrioriteRemplacementProf : public TContrainteCours {
 public:
  explicit TContraintePrioriteRemplacementProf(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
 public:
  explicit TContrainteRemplacementDansTrou(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A gap lies between the cousins of one day, whatever their blocking places.
  bool LitCousinsDesAutresJours() const override { return false; }
  bool LitPlacesGenantes() const override { return false; }

 private:
  // Per place of the week and week 0..52: the day position of the earliest
  // cousin starting after a course placed there ends, and that just after
  // the latest cousin ending before it; 0 for none.
  std::vector<uint32_t> FPremierePlaceCousinSuivant;
  std::vector<uint32_t> FPlaceApresCousinPrecedent;
  // The weeks written since the tables were last emptied (bit s for week s): a run asks
  // for a week or two, and emptying every week of every place for each candidate cost more
  // than the run itself.
  uint64_t FSemainesEcrites = 0;
};

class TContrainteRemplacementOuDejaPresent : public TContrainteRepartitionDemiJournees {
 public:
  explicit TContrainteRemplacementOuDejaPresent(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The presence refuses by the cousins' half-days alone, each day's filled by that day's
  // cousins alone (the weeks of every cousin gathered beside them hold theirs).
  bool LitPlacesGenantes() const override { return false; }
  bool LitCousinsDesAutresJours() const override { return false; }
};

}  // namespace calvane
