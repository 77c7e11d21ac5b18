#pragma once

// The periods of internship sessions within the school year.

#include "foundation/base/BaseXi.h"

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

 private:
  TXiSessionDeStage& FSessions;
  TXiDatesSession& FDates;
  const IParametresAnnee& FAnnee;
};

}  // namespace calvane
