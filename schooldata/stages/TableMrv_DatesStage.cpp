#include "schooldata/stages/TableMrv_DatesStage.h"

#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDatesStage::TXiDatesStage(TXiStage& AStages) : FStages(AStages) {
  FIndexDebut = CreerIndex(false, {"DateDebut"});
  FIndexStage = CreerIndex(false, {"NumeroStage", "DateDebut"});
  FIndexFin = CreerIndex(false, {"NumeroStage", "!DateFin"});
}

std::vector<uint32_t> TXiDatesStage::DatesDeStage(uint32_t AStage) {
  TypeDatesStage cle;
  cle.NumeroStage = AStage;
  return FIndexFin->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDatesStage::DatesParDebut() {
  return FIndexDebut->ListeNumeros().Items();
}

void TXiDatesStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroStage", &FStages, false);
}

void EnregistrerTableMrv_DatesStage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDatesStage>(
      [](TBaseXi& ABase) { return CreerPossede<TXiDatesStage>(TableDeBase<TXiStage>(ABase)); });
}

}  // namespace calvane
