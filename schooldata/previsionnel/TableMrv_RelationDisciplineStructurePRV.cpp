/*
 * Holds rows attached to a structure, where discipline number 0 makes a row count for whichever
 * discipline is asked. Lookups start from the structure, from the structure and its kind, or from
 * the discipline; the combined structure and discipline search filters the structure's rows after
 * reading them. For a subject, the structure table first supplies the structures, then that filter
 * runs on each in turn.
 */
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDisciplineStructurePRV::TXiRelationDisciplineStructurePRV(TXiDiscipline& ADisciplines,
                                                                     TXiStructurePRV& AStructures)
    : FDisciplines(ADisciplines), FStructures(AStructures) {
  FIndexStructure = CreerIndex(true, {"NumeroStructure", "GenreStructure", "IndiceStructure"});
  FIndexDiscipline = CreerIndex(false, {"NumeroDiscipline"});
}

void TXiRelationDisciplineStructurePRV::DeclarerReferencements() {
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, true);
  DeclarerReferencement("NumeroStructure", &FStructures, false);
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV::RelationsDeStructure(uint32_t AStructure) {
  TypeRelationDisciplineStructurePRV cle;
  cle.NumeroStructure = AStructure;
  return FIndexStructure->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV::RelationsDeDiscipline(
    uint32_t ADiscipline) {
  TypeRelationDisciplineStructurePRV cle;
  cle.NumeroDiscipline = ADiscipline;
  // Only rows naming this very number match; for discipline 5, the rows with 0 that
  // RelationsDeStructurePourDiscipline also accepts are left out.
  return FIndexDiscipline->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV::RelationsDeStructureEtGenre(
    uint32_t AStructure, TypeGenreStructure AGenre) {
  TypeRelationDisciplineStructurePRV cle;
  cle.NumeroStructure = AStructure;
  cle.GenreStructure = AGenre;
  // Two of the three index fields are compared, so rows come back whatever their IndiceStructure.
  return FIndexStructure->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV::RelationsDeStructurePourDiscipline(
    uint32_t AStructure, uint32_t ADiscipline) {
  std::vector<uint32_t> relations;
  for (uint32_t numero : RelationsDeStructure(AStructure)) {
    TypeRelationDisciplineStructurePRV relation;
    if (!LireArticleSiExistant(numero, relation)) continue;
    // For discipline 5, rows with 0 and 5 are kept and a row with 7 is dropped; asking for 0 keeps
    // only the rows with 0.
    if (relation.NumeroDiscipline == 0 || relation.NumeroDiscipline == ADiscipline)
      relations.push_back(numero);
  }
  return relations;
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV::RelationsDeMatierePourDiscipline(
    uint32_t AMatiere, uint32_t ADiscipline) {
  std::vector<uint32_t> relations;
  for (uint32_t structure : FStructures.StructuresDeMatiere(AMatiere)) {
    const std::vector<uint32_t> deStructure =
        RelationsDeStructurePourDiscipline(structure, ADiscipline);
    // The result follows the order of StructuresDeMatiere, then that of RelationsDeStructure
    // within each structure; no sorting or removal of duplicates takes place.
    relations.insert(relations.end(), deStructure.begin(), deStructure.end());
  }
  return relations;
}

std::unique_ptr<TXiRelationDisciplineStructurePRV> TXiRelationDisciplineStructurePRV::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationDisciplineStructurePRV>(TableDeBase<TXiDiscipline>(ABase),
                                                         TableDeBase<TXiStructurePRV>(ABase));
}

}  // namespace calvane
