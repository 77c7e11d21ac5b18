#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

struct IParametresGrille;

// The day formatter of the base: it holds the grid for the place formatter
// and offers no text of its own.
class TRequetesVisuJour : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuJour, TRequetesVisu)

 public:
  explicit TRequetesVisuJour(const IParametresGrille& AGrille) : FGrille(AGrille) {}

  const IParametresGrille& Grille() const { return FGrille; }

 private:
  const IParametresGrille& FGrille;
};

}  // namespace calvane
