#pragma once

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

// The value methods of object references. A reference is owned by whoever
// says so when it is emptied (ALiberer).
class TMethodesObject : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(TObjetInterfacable*)
};

}  // namespace calvane
