#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiEleveHistorique;

// The pupil-history formatter of the base: it holds the pupil histories and offers no text of its
// own.
class TRequetesVisuEleveHistorique : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuEleveHistorique, TRequetesVisu)

 public:
  explicit TRequetesVisuEleveHistorique(TXiEleveHistorique& AHistoriques)
      : FHistoriques(AHistoriques) {}

 private:
  [[maybe_unused]] TXiEleveHistorique& FHistoriques;
};

}  // namespace calvane
