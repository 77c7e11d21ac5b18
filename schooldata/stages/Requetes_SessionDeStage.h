#pragma once

// The periods of internship sessions within the school year.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/calendrier/IntervalDateTime.h"

namespace calvane {

class TXiDatesSession;
class TXiSessionDeStage;
struct IParametresAnnee;

class TRequetesSessionDeStage : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSessionDeStage, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSessionDeStage(TXiSessionDeStage& ASessions, TXiDatesSession& ADates,
                          const IParametresAnnee& AAnnee)
      : FSessions(ASessions), FDates(ADates), FAnnee(AAnnee) {}

  // The session's periods, the latest-ending first as its date rows are listed; a period
  // that ends before the year's first date is dropped.
  TTableauIntervalDateTime PeriodesDeSession(uint32_t ASession) const;
  // The sessions with a period kept above that starts before, or ends after,
  // the date; sorted, without repeats.
  std::vector<uint32_t> SessionsCommencantAvant(TDateTime ADate) const;
  std::vector<uint32_t> SessionsFinissantApres(TDateTime ADate) const;

 private:
  TXiSessionDeStage& FSessions;
  TXiDatesSession& FDates;
  const IParametresAnnee& FAnnee;
};

}  // namespace calvane
