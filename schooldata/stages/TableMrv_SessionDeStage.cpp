#include "schooldata/stages/TableMrv_SessionDeStage.h"

#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiSessionDeStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroTypeDeStage", &FTypeDeStages, false);
}

void EnregistrerTableMrv_SessionDeStage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSessionDeStage>([](TBaseXi& ABase) {
    return CreerPossede<TXiSessionDeStage>(TableDeBase<TXiTypeDeStage>(ABase));
  });
}

}  // namespace calvane
