#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"

#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDivisionMEFGEP::TXiRelationDivisionMEFGEP(TXiDivisionGEP& ADivisions, TXiMEFGEP& AMEFs)
    : FDivisions(ADivisions), FMEFs(AMEFs) {
  FIndexDivision = CreerIndex(true, {"NumeroDivision", "NumeroMEF"});
  FIndexMEF = CreerIndex(false, {"NumeroMEF", "NumeroDivision"});
}

void TXiRelationDivisionMEFGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroDivision", &FDivisions, false);
  DeclarerReferencement("NumeroMEF", &FMEFs, false);
}

std::vector<uint32_t> TXiRelationDivisionMEFGEP::RelationsDeDivision(uint32_t ADivision) {
  TypeRelationDivisionMEFGEP cle;
  cle.NumeroDivision = ADivision;
  return FIndexDivision->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDivisionMEFGEP::RelationsDeMEFGEP(uint32_t AMEF) {
  TypeRelationDivisionMEFGEP cle;
  cle.NumeroMEF = AMEF;
  return FIndexMEF->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationDivisionMEFGEP> TXiRelationDivisionMEFGEP::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationDivisionMEFGEP>(TableDeBase<TXiDivisionGEP>(ABase),
                                                 TableDeBase<TXiMEFGEP>(ABase));
}

}  // namespace calvane
