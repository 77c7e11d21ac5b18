#include "schooldata/notation/TableMrv_ExecutionQCM.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiExecutionQCM::TXiExecutionQCM() {
  CreerIndex(false, {"NumeroRelationCDTElement"});
  CreerIndex(false, {"DateDebutPublication"});
  FIndexQCM = CreerIndex(false, {"NumeroQCM"});
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeQCM(uint32_t ANumeroQCM) {
  TypeExecutionQCM cle;
  cle.NumeroQCM = ANumeroQCM;
  return FIndexQCM->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_ExecutionQCM(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiExecutionQCM>();
}

}  // namespace calvane
