#pragma once

// The private identifiers that the exchanges with the national pupil database
// require.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiEleve;
class TXiResponsable;

class TRequetesSconet : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSconet, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSconet(TXiResponsable& AResponsables, TXiEleve& AEleves)
      : FResponsables(AResponsables), FEleves(AEleves) {}

 private:
  TXiResponsable& FResponsables;
  TXiEleve& FEleves;
};

}  // namespace calvane
