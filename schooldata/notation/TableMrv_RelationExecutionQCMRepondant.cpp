#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationExecutionQCMRepondant::TXiRelationExecutionQCMRepondant() {
  FIndexExecution = CreerIndex(true, {"NumeroExecutionQCM", "GenreRepondant", "NumeroRepondant"});
  FIndexRepondant = CreerIndex(false, {"GenreRepondant", "NumeroRepondant"});
}

uint32_t TXiRelationExecutionQCMRepondant::RelationDeRepondant(
    uint32_t ANumeroExecution, TypeGenreRepondantQuestionnaire AGenre, uint32_t ANumeroRepondant) {
  TypeRelationExecutionQCMRepondant cle;
  cle.NumeroExecutionQCM = ANumeroExecution;
  cle.GenreRepondant = AGenre;
  cle.NumeroRepondant = ANumeroRepondant;
  return FIndexExecution->ChercherNumero(cle, 3);
}

std::vector<uint32_t> TXiRelationExecutionQCMRepondant::RelationsDExecution(
    uint32_t ANumeroExecution) {
  TypeRelationExecutionQCMRepondant cle;
  cle.NumeroExecutionQCM = ANumeroExecution;
  return FIndexExecution->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationExecutionQCMRepondant::RelationsDeRepondant(
    TypeGenreRepondantQuestionnaire AGenre, uint32_t ANumero) {
  TypeRelationExecutionQCMRepondant cle;
  cle.GenreRepondant = AGenre;
  cle.NumeroRepondant = ANumero;
  return FIndexRepondant->NumerosPourCle(cle, 2);
}

void EnregistrerTableMrv_RelationExecutionQCMRepondant(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationExecutionQCMRepondant>();
}

}  // namespace calvane
