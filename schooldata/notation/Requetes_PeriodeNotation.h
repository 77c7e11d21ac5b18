#pragma once

// The grading-period queries: they keep the tables of periods, classes and
// council sessions for the queries that will read them together.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiClasse;
class TXiPeriodeNotation;
class TXiSessionConseil;

class TRequetesPeriodeNotation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPeriodeNotation, TRequetesXi)

 public:
  TRequetesPeriodeNotation(TXiPeriodeNotation& APeriodes, TXiClasse& AClasses,
                           TXiSessionConseil& ASessions)
      : FPeriodes(APeriodes), FClasses(AClasses), FSessions(ASessions) {}

 private:
  [[maybe_unused]] TXiPeriodeNotation& FPeriodes;
  [[maybe_unused]] TXiClasse& FClasses;
  [[maybe_unused]] TXiSessionConseil& FSessions;
};

}  // namespace calvane
