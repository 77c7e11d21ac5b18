/*
 * Finds the rows that link a quiz run to the people who answered it, and reads the feeling stored
 * there. The constructor builds two indexes, and the lookups fill a blank row with the wanted key
 * fields, then pass it to one of them with the number of leading fields to compare. A respondent
 * is identified by kind and number together, because pupils and guardians live in separate tables.
 * Lookups hand back row numbers, with 0 for no row, and RessentiDeRepondant builds on
 * RelationDeRepondant before it reads row data.
 */
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationExecutionQCMRepondant::TXiRelationExecutionQCMRepondant(TXiEleve& AEleves,
                                                                   TXiResponsable& AResponsables,
                                                                   TXiExecutionQCM& AExecutions)
    : FEleves(AEleves), FResponsables(AResponsables), FExecutions(AExecutions) {
  FIndexExecution = CreerIndex(true, {"NumeroExecutionQCM", "GenreRepondant", "NumeroRepondant"});
  // The first index starts with the run, so it cannot serve a search that knows only the
  // respondent; this one starts with the kind for RelationsDeRepondant.
  FIndexRepondant = CreerIndex(false, {"GenreRepondant", "NumeroRepondant"});
}

void TXiRelationExecutionQCMRepondant::DeclarerReferencements() {
  DeclarerReferencement("NumeroExecutionQCM", &FExecutions, false);
  // The number alone does not say which table it points into, so the reference is declared with
  // the kind field beside it.
  DeclarerReferencementParGenre<TypeGenreRepondantQuestionnaire>(false, false, "GenreRepondant",
                                                                 "NumeroRepondant");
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
  // Only the run is compared. The key's GenreRepondant stays at its default GRQ_Eleve, but with a
  // count of 1 it does not shut out guardians.
  return FIndexExecution->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationExecutionQCMRepondant::RelationsDeRepondant(
    TypeGenreRepondantQuestionnaire AGenre, uint32_t ANumero) {
  TypeRelationExecutionQCMRepondant cle;
  cle.GenreRepondant = AGenre;
  cle.NumeroRepondant = ANumero;
  return FIndexRepondant->NumerosPourCle(cle, 2);
}

int32_t TXiRelationExecutionQCMRepondant::RessentiDeRepondant(
    uint32_t ANumeroExecution, TypeGenreRepondantQuestionnaire AGenre, uint32_t ANumeroRepondant) {
  const uint32_t relation = RelationDeRepondant(ANumeroExecution, AGenre, ANumeroRepondant);
  // A row's own default feeling is 0, so -1 keeps "no row" distinct from "row with feeling 0". The
  // test also keeps Donnees from being asked for row 0.
  return relation != 0 ? Donnees(relation).RessentiRepondant : -1;
}

std::unique_ptr<TXiRelationExecutionQCMRepondant> TXiRelationExecutionQCMRepondant::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationExecutionQCMRepondant>(TableDeBase<TXiEleve>(ABase),
                                                        TableDeBase<TXiResponsable>(ABase),
                                                        TableDeBase<TXiExecutionQCM>(ABase));
}

}  // namespace calvane
