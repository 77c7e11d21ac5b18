#pragma once

// The groups into which a course's links are split.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiRelationCoursRessource;
class TXiSaisiePrecision;

class TRequetesSaisiePrecision : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSaisiePrecision, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSaisiePrecision(TXiSaisiePrecision& APrecisions, TXiRelationCoursRessource& ALiens)
      : FPrecisions(APrecisions), FLiens(ALiens) {}

 private:
  TXiSaisiePrecision& FPrecisions;
  TXiRelationCoursRessource& FLiens;
};

}  // namespace calvane
