#pragma once

// The teaching team of pupils: whether a teacher is a principal teacher of a
// pupil's class over the school year.

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesEleve;
class TXiRelationClassePP;

class TRequetesEquipePedagogique : public TRequetesXi {
  CALVANE_CLASSE(TRequetesEquipePedagogique, TRequetesXi)

 public:
  // Keeps the references for its whole life and owns none.
  TRequetesEquipePedagogique(TRequetesEleve& AEleves, TXiRelationClassePP& AProfsPrincipaux);

  // A principal teacher of the pupil's class over the year; false for teacher
  // 0 and for a pupil without class.
  bool EstProfPrincipalDeLEleve(uint32_t AProfesseur, uint32_t AEleve);
  // A principal teacher of any of the pupil's classes over the year.
  bool EstProfPrincipalDUneClasseDeLEleve(uint32_t AProfesseur, uint32_t AEleve);

 private:
  TRequetesEleve& FEleves;
  TXiRelationClassePP& FProfsPrincipaux;
};

}  // namespace calvane
