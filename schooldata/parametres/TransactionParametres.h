#pragma once

// One transaction of a base around the several writes of one parameter operation: committed
// when they are all done, rolled back and the exception raised again when one of them raises.
// The blocks keep their values for a rollback in the base's current transaction, so a rollback
// puts back the blocks as well as the tables that a consequence wrote. Made without a base, or
// on a base without transactions, it runs the operation alone.

#include <utility>

#include "foundation/base/BaseXi.h"
#include "foundation/transactions/Transaction.h"

namespace calvane {

class TTransactionParametres {
 public:
  TTransactionParametres() = default;
  // The base outlives the services made on it.
  explicit TTransactionParametres(TBaseXi* ABase) : FBase(ABase) {}

  template <class F>
  void Executer(F&& AOperation) const {
    TRef<ITransactionBase> transaction;
    if (FBase) FBase->CreerTransaction(false, transaction);
    if (!transaction) {
      std::forward<F>(AOperation)();
      return;
    }
    try {
      std::forward<F>(AOperation)();
    } catch (...) {
      transaction->Rollback();
      throw;
    }
    transaction->Commit();
  }

 private:
  TBaseXi* FBase = nullptr;
};

}  // namespace calvane
