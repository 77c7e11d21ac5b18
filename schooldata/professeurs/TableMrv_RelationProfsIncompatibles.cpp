#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfsIncompatibles::DeclarerReferencements() {
  DeclarerReferencement("NumeroProf1", &FProfesseurs, false);
  DeclarerReferencement("NumeroProf2", &FProfesseurs, false);
}

std::unique_ptr<TXiRelationProfsIncompatibles> TXiRelationProfsIncompatibles::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfsIncompatibles>(TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
