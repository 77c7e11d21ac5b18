#pragma once

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/transactions/I_ModeCommit.h"

namespace calvane {

// The application's default commit mode: local.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit {
  CALVANE_CLASSE(TModeCommitApplication, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IModeCommit)

 public:
  TypeModeCommit GetModeCommit() override { return cCommitLocal; }
};

// Registers the default mode under IModeCommit unless a mode is registered already.
void EnregistrerModeCommitParDefaut();

}  // namespace calvane
