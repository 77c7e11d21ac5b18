#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiFamille;
class TXiRelationFamille;
class TXiSousFamille;

// The family formatter of the base: it holds the families, their sub-families and links and offers
// no text of its own.
class TRequetesVisuFamille : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuFamille, TRequetesVisu)

 public:
  TRequetesVisuFamille(TXiFamille& AFamilles, TXiSousFamille& ASousFamilles,
                       TXiRelationFamille& ARelations)
      : FFamilles(AFamilles), FSousFamilles(ASousFamilles), FRelations(ARelations) {}

 private:
  [[maybe_unused]] TXiFamille& FFamilles;
  [[maybe_unused]] TXiSousFamille& FSousFamilles;
  [[maybe_unused]] TXiRelationFamille& FRelations;
};

}  // namespace calvane
