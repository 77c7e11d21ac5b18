#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesNiveau;
class TXiClasse;

// The level formatter of the base: it holds the classes and the level
// queries and offers no text of its own.
class TRequetesVisuNiveau : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuNiveau, TRequetesVisu)

 public:
  TRequetesVisuNiveau(TXiClasse& AClasses, TRequetesNiveau& ANiveaux)
      : FClasses(AClasses), FNiveaux(ANiveaux) {}

 private:
  [[maybe_unused]] TXiClasse& FClasses;
  [[maybe_unused]] TRequetesNiveau& FNiveaux;
};

}  // namespace calvane
