#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"

#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationGroupeDivisionGEP::TXiRelationGroupeDivisionGEP(TXiDivisionGEP& ADivisions)
    : FDivisions(ADivisions) {}

void TXiRelationGroupeDivisionGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroDivision", &FDivisions, false);
}

void EnregistrerTableMrv_RelationGroupeDivisionGEP(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationGroupeDivisionGEP>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationGroupeDivisionGEP>(TableDeBase<TXiDivisionGEP>(ABase));
  });
}

}  // namespace calvane
