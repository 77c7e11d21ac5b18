#pragma once

// The rollback record that has the school base's week-set queries compute
// their calculated fields again: what a rolled-back transaction changed may
// have moved the weeks they hold.

#include "foundation/transactions/Transaction.h"

namespace calvane {

class TBaseXi;

class TInfosRollbackChampsCalcules : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosRollbackChampsCalcules(TBaseXi& ABase);
  void Rollback(bool AEtaitSimulation) override;

 private:
  TBaseXi& FBase;
};

}  // namespace calvane
