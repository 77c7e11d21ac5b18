#pragma once

// Whether the contract a group carries agrees with the contracts of the
// national-database divisions of its classes.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

class TRequetesContrat : public TRequetesXi {
  CALVANE_CLASSE(TRequetesContrat, TRequetesXi)

 public:
  // Keeps the tables for its whole life and owns none; the contract table is
  // reached through the links (its empty contract and its lookup by code).
  TRequetesContrat(TXiClasse& AClasses, TLiensTablesExterieures ALiens, TXiDivisionGEP& ADivisions,
                   TXiGroupe& AGroupes, TXiRelationGroupeComposante& AComposantes);

  // The agreeing contract comes back in ANumeroContrat, left alone for a
  // missing group. The contract of code "3" found in the divisions agrees
  // with any non-empty contract of the group.
  bool ContratDeGroupeValide(uint32_t ANumeroGroupe, uint32_t& ANumeroContrat);

 private:
  TXiClasse& FClasses;
  TLiensTablesExterieures FLiens;
  TXiDivisionGEP& FDivisions;
  TXiGroupe& FGroupes;
  TXiRelationGroupeComposante& FComposantes;
};

}  // namespace calvane
