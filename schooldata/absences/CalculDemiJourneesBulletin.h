#pragma once

// What the pupils' absence queries tell of an absence for the report card.
// The queries attach themselves to the base under this class, so that the
// layers below them can ask without knowing them.

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TCalculDemiJourneesBulletin : public TObjetInterfacable {
  CALVANE_CLASSE(TCalculDemiJourneesBulletin, TObjetInterfacable)

 public:
  // The report-card value of an absence in hundredths of a half-day: 0 when
  // its motive exempts, else the raw half-days × 100 when ABrutes, the
  // calculated hundredths otherwise.
  virtual int32_t DemiJourneesBulletin(uint32_t AAbsence, bool ABrutes) = 0;

  // The calculation attached to ABase; null when none.
  static TCalculDemiJourneesBulletin* DeBase(const TBaseXi& ABase) {
    return dynamic_cast<TCalculDemiJourneesBulletin*>(ABase.ObjetAttache(ClasseStatique()));
  }
};

}  // namespace calvane
