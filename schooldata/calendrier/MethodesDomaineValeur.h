#pragma once

#include "foundation/parametres/CustomMethodes.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// The value methods of week sets for the common serialisation layer: the
// empty set is the null value, a set travels as one 64-bit integer, and two
// sets compare as the signed integers of their raw words, as they are in
// mode 1 and reversed in every other mode.
class TMethodesDomaine_ : public TCustomMethodes {
  CALVANE_METHODES_VALEUR(TypeDomaine)
};

}  // namespace calvane
