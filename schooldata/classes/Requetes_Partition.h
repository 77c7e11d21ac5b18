#pragma once

// Whether a partition is in use: it has parts, and one of them is in use.
// Holds no state.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/Requetes_PartieDeClasse.h"

namespace calvane {

class TRequetesPartition : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPartition, TRequetesXi)

 public:
  // Bits of EtatPartition.
  static constexpr uint8_t kAvecParties = 1;
  static constexpr uint8_t kPartieUtilisee = 2;

  // Keeps every reference for its whole life and owns none.
  TRequetesPartition(TXiPartieDeClasse& AParties, TXiPartition& APartitions,
                     TRequetesPartieDeClasse& ARequetesParties)
      : FParties(AParties), FPartitions(APartitions), FRequetesParties(ARequetesParties) {}

  uint8_t EtatPartition(uint32_t APartition, uint8_t ADemandes);
  bool EstPartitionUtilisee(uint32_t APartition) {
    return EtatPartition(APartition, kPartieUtilisee) != 0;
  }

 private:
  TXiPartieDeClasse& FParties;
  TXiPartition& FPartitions;
  TRequetesPartieDeClasse& FRequetesParties;
};

}  // namespace calvane
