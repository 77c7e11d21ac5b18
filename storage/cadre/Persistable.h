#pragma once

// The base of objects that persist through an in-memory base (the set of
// relaxations, the violation manager): where their changes may commit.

#include "foundation/base/BaseXi.h"
#include "foundation/transactions/I_ModeCommit.h"

namespace calvane {

class TPersistable {
 public:
  // ABase: not owned, may be null.
  explicit TPersistable(TBaseXi* ABase) : FBasePersistance(ABase) {}
  virtual ~TPersistable() = default;

  TBaseXi* GetBasePersistance() const { return FBasePersistance; }
  // Local without a base or in a simulation; otherwise the program's
  // registered mode, forbidden when none is registered.
  TypeModeCommit GetModeCommit() const;

 protected:
  TBaseXi* FBasePersistance;
};

}  // namespace calvane
