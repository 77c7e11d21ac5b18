#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"

#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClassePrevMEF::TXiRelationClassePrevMEF(TXiClassePrev& AClassePrevs, TXiMEF& AMEFs)
    : FClassePrevs(AClassePrevs), FMEFs(AMEFs) {
  FIndexClassePrev = CreerIndex(true, {"NumeroClassePrev", "NumeroMEF"});
  FIndexMEF = CreerIndex(false, {"NumeroMEF", "NumeroClassePrev"});
}

void TXiRelationClassePrevMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroClassePrev", &FClassePrevs, false);
  DeclarerReferencement("NumeroMEF", &FMEFs, false);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::RelationsDeClassePrev(uint32_t AClassePrev) {
  TypeRelationClassePrevMEF cle;
  cle.NumeroClassePrev = AClassePrev;
  return FIndexClassePrev->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::RelationsDeMEF(uint32_t AMEF) {
  TypeRelationClassePrevMEF cle;
  cle.NumeroMEF = AMEF;
  return FIndexMEF->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_RelationClassePrevMEF(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationClassePrevMEF>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationClassePrevMEF>(TableDeBase<TXiClassePrev>(ABase),
                                                  TableDeBase<TXiMEF>(ABase));
  });
}

}  // namespace calvane
