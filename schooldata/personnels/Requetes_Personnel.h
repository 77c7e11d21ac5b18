#pragma once

// The staff query object of a school base: it holds what the staff questions
// of the other query objects read and answers nothing of its own yet.

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"

namespace calvane {

class TRequetesPersonnel : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPersonnel, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesPersonnel(TRequetesGroupe& AGroupes, TXiRelationPersonnelRessource& ARelations,
                     TXiGroupe& ATableGroupes, TXiClasse& AClasses)
      : FGroupes(AGroupes),
        FRelations(ARelations),
        FTableGroupes(ATableGroupes),
        FClasses(AClasses) {}

 private:
  TRequetesGroupe& FGroupes;
  TXiRelationPersonnelRessource& FRelations;
  TXiGroupe& FTableGroupes;
  TXiClasse& FClasses;
};

}  // namespace calvane
