#pragma once

#include <string>
#include <vector>

#include "foundation/objet/Guid.h"

namespace calvane {

// The start-up steps of the shared units, in the order in which the units start:
// they declare the meta-information by which objects and parameters are created
// by name when they come from a peer, so they must all have run before the first
// read from a channel. Each unit's step runs only at its first start; its end step
// only when the last start is undone. Main thread.
void InitialiserUnitesPartagees();
// The end steps, in reverse order.
void FinaliserUnitesPartagees();

// The interfaces that the steps declare, by GUID and name, in start-up order.
struct TypeDeclarationDemarrage {
  TGUID Guid;
  const char* Nom;
};
const std::vector<TypeDeclarationDemarrage>& DeclarationsDemarrage();

}  // namespace calvane
