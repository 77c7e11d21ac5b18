#pragma once

// Teachers' discipline hours.

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiProfesseur;
class TXiRelationProfAHE;
class TXiRelationProfesseurDiscipline;

class TRequetesProfesseur : public TRequetesXi {
  CALVANE_CLASSE(TRequetesProfesseur, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesProfesseur(TXiProfesseur& AProfesseurs, TXiRelationProfAHE& ARelationsAHE,
                      TXiRelationProfesseurDiscipline& ARelationsDisciplines)
      : FProfesseurs(AProfesseurs),
        FRelationsAHE(ARelationsAHE),
        FRelationsDisciplines(ARelationsDisciplines) {}

  // True without discipline rows; otherwise whether the teacher's discipline
  // hours add up to his service.
  bool ApportsHorairesEgauxQuotite(uint32_t AProfesseur) const;

 private:
  TXiProfesseur& FProfesseurs;
  TXiRelationProfAHE& FRelationsAHE;
  TXiRelationProfesseurDiscipline& FRelationsDisciplines;
};

}  // namespace calvane
