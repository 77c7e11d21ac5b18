#pragma once

// Whether a class part is in use: the predefined empty part always is, a part
// with a course is, and a part of a generated partition is reported apart.
// Holds no state.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

namespace calvane {

class TRequetesPartieDeClasse : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPartieDeClasse, TRequetesXi)

 public:
  // Bits of EtatPartie.
  static constexpr uint8_t kPartieVide = 1;
  static constexpr uint8_t kAvecCours = 2;
  static constexpr uint8_t kPartitionGeneree = 4;

  // Keeps every reference for its whole life and owns none.
  TRequetesPartieDeClasse(TXiPartieDeClasse& AParties, TXiPartition& APartitions,
                          TXiRelationCoursRessource& ARelations)
      : FParties(AParties), FPartitions(APartitions), FRelations(ARelations) {}

  // The asked bits that hold for the part: kPartieVide when it is the
  // predefined empty part, kAvecCours when it has a course of any status but
  // class council in any week, kPartitionGeneree when its partition is split
  // automatically.
  uint8_t EtatPartie(uint32_t APartie, uint8_t ADemandes);
  bool EstPartieUtilisee(uint32_t APartie) {
    return EtatPartie(APartie, kPartieVide | kAvecCours) != 0;
  }

 private:
  TXiPartieDeClasse& FParties;
  TXiPartition& FPartitions;
  TXiRelationCoursRessource& FRelations;
};

}  // namespace calvane
