#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuResponsable;
class TXiRelationEleveResponsable;

// The pupil-guardian formatter of the base: it holds the pupil-guardian links and the guardian
// formatter and offers no text of its own.
class TRequetesVisuRelationEleveResponsable : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuRelationEleveResponsable, TRequetesVisu)

 public:
  TRequetesVisuRelationEleveResponsable(TXiRelationEleveResponsable& ARelations,
                                        const TRequetesVisuResponsable& AResponsables)
      : FRelations(ARelations), FResponsables(AResponsables) {}

 private:
  [[maybe_unused]] TXiRelationEleveResponsable& FRelations;
  [[maybe_unused]] const TRequetesVisuResponsable& FResponsables;
};

}  // namespace calvane
