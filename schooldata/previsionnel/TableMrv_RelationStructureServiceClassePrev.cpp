/*
 * Ties the structures of forecast classes to forecast services and answers from either side.
 * FIndexStructure serves the searches that start from a structure, FIndexService those that start
 * from a service. StructuresDeService is the base of the two filtered searches, by discipline and
 * by duration kind, which read the structure table and skip numbers without a row there.
 */
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationStructureServiceClassePrev::TXiRelationStructureServiceClassePrev(
    TXiServicePrevisionnel& AServicePrevisionnels, TXiStructureClassePrev& AStructures)
    : FServicePrevisionnels(AServicePrevisionnels), FStructures(AStructures) {
  // The same two fields in both orders: a search on one field needs it in front, and the search by
  // pair uses this index.
  FIndexStructure = CreerIndex(true, {"NumeroStructure", "NumeroService"});
  FIndexService = CreerIndex(false, {"NumeroService", "NumeroStructure"});
}

void TXiRelationStructureServiceClassePrev::DeclarerReferencements() {
  DeclarerReferencement("NumeroStructure", &FStructures, false);
  DeclarerReferencement("NumeroService", &FServicePrevisionnels, false);
}

uint32_t TXiRelationStructureServiceClassePrev::RelationDeStructureEtService(uint32_t AStructure,
                                                                             uint32_t AService) {
  // The key is filled by position, structure second and service third, so the row struct must keep
  // that field order. Both fields are compared, which makes the match exact.
  return FIndexStructure->ChercherNumero({0, AStructure, AService}, 2);
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev::RelationsDeStructure(
    uint32_t AStructure) {
  return FIndexStructure->NumerosPourCle({0, AStructure, 0}, 1);
}

// The service numbers are copied from the rows without checking that the services exist.
std::vector<uint32_t> TXiRelationStructureServiceClassePrev::ServicesDeStructure(
    uint32_t AStructure) {
  std::vector<uint32_t> services;
  for (uint32_t numero : RelationsDeStructure(AStructure))
    services.push_back(Donnees(numero).NumeroService);
  return services;
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev::StructuresDeService(
    uint32_t AService) {
  std::vector<uint32_t> structures;
  // Only the service counts in this key; the zero given for the structure is not compared.
  for (uint32_t numero : FIndexService->NumerosPourCle({0, 0, AService}, 1))
    structures.push_back(Donnees(numero).NumeroStructure);
  return structures;
}

// Keeps the order of StructuresDeService. An empty list can mean no link, no structure row, or no
// structure of that discipline.
std::vector<uint32_t> TXiRelationStructureServiceClassePrev::StructuresDeServiceEtDiscipline(
    uint32_t AService, uint32_t ADiscipline) {
  std::vector<uint32_t> structures;
  for (uint32_t structure : StructuresDeService(AService))
    if (FStructures.ArticleExiste(structure) &&
        FStructures.Donnees(structure).NumeroDiscipline == ADiscipline)
      structures.push_back(structure);
  return structures;
}

// The loop doesn't stop at a match, so the last one in index order wins. If structures 4, 7 and 9
// are linked in that order and 4 and 7 are of the kind, the answer is 7. It is 0 when none
// matches.
uint32_t TXiRelationStructureServiceClassePrev::StructureDeServiceEtGenre(
    uint32_t AService, TypeGenreDureePrev AGenreDuree) {
  uint32_t derniere = 0;
  for (uint32_t structure : StructuresDeService(AService))
    if (FStructures.ArticleExiste(structure) &&
        FStructures.Donnees(structure).GenreDuree == AGenreDuree)
      derniere = structure;
  return derniere;
}

// The new table keeps references to both tables taken from the base, so they must stay alive as
// long as it is used.
std::unique_ptr<TXiRelationStructureServiceClassePrev>
TXiRelationStructureServiceClassePrev::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationStructureServiceClassePrev>(
      TableDeBase<TXiServicePrevisionnel>(ABase), TableDeBase<TXiStructureClassePrev>(ABase));
}

}  // namespace calvane
