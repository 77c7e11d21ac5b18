#pragma once

// Pupils and their statuses. No operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiEleve;
class TXiStatutEleve;

class TRequetesStatutEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesStatutEleve, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesStatutEleve(TXiEleve& AEleves, TXiStatutEleve& AStatuts)
      : FEleves(AEleves), FStatuts(AStatuts) {}

  TXiEleve& Eleves() const { return FEleves; }
  TXiStatutEleve& Statuts() const { return FStatuts; }

 private:
  TXiEleve& FEleves;
  TXiStatutEleve& FStatuts;
};

}  // namespace calvane
