#pragma once

// At most so many worked mornings and afternoons a week for a teacher, a
// class or a class part, and with work by half-days no day worked in both.

#include "timetable/contraintes/MrvContrainteRepartitionDemiJournees.h"

namespace calvane {

class TContrainteMaxDemiJourneesTravaillees : public TContrainteRepartitionDemiJournees {
 public:
  // The maximum that means no limit.
  static constexpr uint32_t kSansMaximum = 8;

  explicit TContrainteMaxDemiJourneesTravaillees(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

}  // namespace calvane
