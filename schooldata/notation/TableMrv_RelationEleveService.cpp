/*
 * Links pupils to rows of the table that joins grading periods and services, so a link concerns a
 * pupil for one service in one period. Two indexes hold the same pair of fields in opposite
 * orders, one for searches by pupil and one for searches by period-service row. The lookups give
 * the numbers of this table's own rows, not those of the pupils or of the period-service rows.
 */
#include "schooldata/notation/TableMrv_RelationEleveService.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveService::TXiRelationEleveService(TXiEleve& AEleves,
                                                 TXiRelationPeriodeNotationService& ARelations)
    : FEleves(AEleves), FRelations(ARelations) {
  // Unique on the pair, so ChercherRelation has at most one row to find.
  FIndexEleveRelation = CreerIndex(true, {"NumeroEleve", "NumeroRelationPeriodeNotationService"});
  FIndexRelationEleve = CreerIndex(false, {"NumeroRelationPeriodeNotationService", "NumeroEleve"});
}

void TXiRelationEleveService::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroRelationPeriodeNotationService", &FRelations, false);
}

uint32_t TXiRelationEleveService::ChercherRelation(uint32_t AEleve,
                                                   uint32_t ARelationPeriodeService) {
  TypeRelationEleveService cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroRelationPeriodeNotationService = ARelationPeriodeService;
  return FIndexEleveRelation->ChercherNumero(cle);
}

// Compares the pupil alone, the first field of the index; the other key field stays at 0 and plays
// no part.
std::vector<uint32_t> TXiRelationEleveService::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEleveService cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleveRelation->NumerosPourCle(cle, 1);
}

// The argument is the number of a period-service row, not of a link in this table; the links come
// in pupil order.
std::vector<uint32_t> TXiRelationEleveService::ListerRelationsDeLaRelation(
    uint32_t ARelationPeriodeService) {
  TypeRelationEleveService cle;
  cle.NumeroRelationPeriodeNotationService = ARelationPeriodeService;
  return FIndexRelationEleve->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationEleveService> TXiRelationEleveService::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationEleveService>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiRelationPeriodeNotationService>(ABase));
}

}  // namespace calvane
