#pragma once

// Teachers' discipline hours.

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

 private:
  TXiProfesseur& FProfesseurs;
  TXiRelationProfAHE& FRelationsAHE;
  TXiRelationProfesseurDiscipline& FRelationsDisciplines;
};

}  // namespace calvane
