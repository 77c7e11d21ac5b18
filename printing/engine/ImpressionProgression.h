#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/administration/I_Progression.h"

namespace calvane {

// The progress display of a long run (a wait window of the administration program) is
// optional for the engine: the server has none, and this one shows nothing and is never
// cancelled.
TRef<IProgression> CreerProgressionMuette();

}  // namespace calvane
