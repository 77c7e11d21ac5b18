#include "schooldata/notation/TableMrv_ExecutionQCM.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiExecutionQCM::TXiExecutionQCM() {
  FIndexLien = CreerIndex(false, {"NumeroRelationCDTElement"});
  CreerIndex(false, {"DateDebutPublication"});
  FIndexQCM = CreerIndex(false, {"NumeroQCM"});
  FIndexDevoir = CreerIndexFiltre({"NumeroDevoir"}, &TXiExecutionQCM::PredicatIndexDevoir);
}

int32_t TXiExecutionQCM::PredicatIndexDevoir(const TypeExecutionQCM& AExecution) const {
  return AExecution.NumeroDevoir != 0 ? modeUnique : modeNonIndexe;
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeRelationCDTElement(uint32_t ANumeroRelation) {
  TypeExecutionQCM cle;
  cle.NumeroRelationCDTElement = ANumeroRelation;
  return FIndexLien->NumerosPourCle(cle, 1);
}

uint32_t TXiExecutionQCM::ExecutionDeDevoir(uint32_t ANumeroDevoir) {
  if (ANumeroDevoir == 0) return 0;
  TypeExecutionQCM cle;
  cle.NumeroDevoir = ANumeroDevoir;
  return FIndexDevoir->ChercherNumero(cle, 1);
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
