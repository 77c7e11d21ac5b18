#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"

#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiSessionDeStageHistorique::DeclarerReferencements() {
  DeclarerReferencement("NumeroTypeDeStage", &FTypeDeStages, false);
}

void EnregistrerTableMrv_SessionDeStageHistorique(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSessionDeStageHistorique>([](TBaseXi& ABase) {
    return CreerPossede<TXiSessionDeStageHistorique>(TableDeBase<TXiTypeDeStage>(ABase));
  });
}

}  // namespace calvane
