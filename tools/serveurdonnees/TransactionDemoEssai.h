#pragma once

// An entry applied to the kept demonstration base in one transaction: rolled back and raised
// again when anything in it raises, committed otherwise.

#include "foundation/base/BaseXi.h"
#include "foundation/transactions/Transaction.h"

namespace calvane {

template <class F>
void DansTransactionDemo(TBaseXi& ABase, F&& AEntree) {
  TRef<ITransactionBase> transaction;
  ABase.CreerTransaction(false, transaction);
  try {
    AEntree();
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
  if (transaction) transaction->Commit();
}

}  // namespace calvane
