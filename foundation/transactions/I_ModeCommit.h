#pragma once

#include <cstdint>

#include "foundation/objet/Interface.h"

namespace calvane {

enum TypeModeCommit : uint8_t { cCommitLocal, cCommitDistant, cCommitInterdit };

// Where the transactions of the program may commit: a transaction of a network base commits
// locally only in cCommitLocal; a persistable object of an active base takes the registered
// mode, cCommitInterdit when none is registered.
struct IModeCommit : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}");
  virtual TypeModeCommit GetModeCommit() = 0;
};

}  // namespace calvane
