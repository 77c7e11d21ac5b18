#include "schooldata/stages/TableMrv_DatesStage.h"

#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDatesStage::TXiDatesStage(TXiStage& AStages) : FStages(AStages) {
  FIndexStage = CreerIndex(false, {"NumeroStage", "DateDebut"});
}

void TXiDatesStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroStage", &FStages, false);
}

void EnregistrerTableMrv_DatesStage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDatesStage>(
      [](TBaseXi& ABase) { return CreerPossede<TXiDatesStage>(TableDeBase<TXiStage>(ABase)); });
}

}  // namespace calvane
