#pragma once

#include "ui/listes/QSInfoColonneClientGraphique.h"

namespace calvane {

// A column of a skinned list: its cells that cannot be edited take the skin's light colour.
class TQSInfoColonneSkinnee : public TQSInfoColonneClientGraphique {
 public:
  using TQSInfoColonneClientGraphique::TQSInfoColonneClientGraphique;

  TColor CouleurNonEditable() const override;
};

}  // namespace calvane
