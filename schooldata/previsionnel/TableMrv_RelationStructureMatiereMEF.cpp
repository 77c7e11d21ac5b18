/*
 * Ties forecast structures to MEF subject relations, the latter called links here, and reads MEFs,
 * disciplines and durations through them. RelationsDeStructure gives row numbers of this table,
 * which LiensDeStructure turns into link numbers for MEFDeStructure and DisciplinesDeStructure.
 * StructureDeLien goes the other way, from a link to a structure of a given duration kind. The two
 * directions treat a missing row differently: the first raises, the second skips it or returns
 * false.
 */
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"

#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationStructureMatiereMEF::TXiRelationStructureMatiereMEF(
    TXiRelationMatiereMEF& ARelationMatiereMEFs, TXiStructurePRV& AStructures)
    : FRelationMatiereMEFs(ARelationMatiereMEFs), FStructures(AStructures) {
  // The structure leads here and the link leads in the index below; each search by one field
  // depends on that order.
  FIndexStructure = CreerIndex(true, {"NumeroStructure", "NumeroRelationMatiereMEF"});
  FIndexLien = CreerIndex(false, {"NumeroRelationMatiereMEF", "NumeroStructure"});
}

void TXiRelationStructureMatiereMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroStructure", &FStructures, false);
  DeclarerReferencement("NumeroRelationMatiereMEF", &FRelationMatiereMEFs, false);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::RelationsDeRelationMatiereMEF(
    uint32_t ALien) {
  // Keys are filled by position: Ident, NumeroStructure, NumeroRelationMatiereMEF. Reordering the
  // struct's fields would compile and search on the wrong one, as all three are uint32_t.
  return FIndexLien->NumerosPourCle({0, 0, ALien}, 1);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::RelationsDeStructure(uint32_t AStructure) {
  return FIndexStructure->NumerosPourCle({0, AStructure, 0}, 1);
}

uint32_t TXiRelationStructureMatiereMEF::RelationDeStructureEtLien(uint32_t AStructure,
                                                                   uint32_t ALien) {
  // Both fields are compared, so this finds the row of the exact pair.
  return FIndexStructure->ChercherNumero({0, AStructure, ALien}, 2);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::LiensDeStructure(uint32_t AStructure) {
  std::vector<uint32_t> liens;
  for (uint32_t numero : RelationsDeStructure(AStructure))
    liens.push_back(Donnees(numero).NumeroRelationMatiereMEF);
  return liens;
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::MEFDeStructure(uint32_t AStructure) {
  std::vector<uint32_t> mefs;
  for (uint32_t lien : LiensDeStructure(AStructure)) {
    // Must come before Donnees: a link without a row raises here, and no partial list is returned.
    FRelationMatiereMEFs.VerifierArticleExiste(lien, false);
    mefs.push_back(FRelationMatiereMEFs.Donnees(lien).NumeroMEF);
  }
  return mefs;
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::DisciplinesDeStructure(uint32_t AStructure) {
  std::vector<uint32_t> disciplines;
  for (uint32_t lien : LiensDeStructure(AStructure)) {
    FRelationMatiereMEFs.VerifierArticleExiste(lien, false);
    disciplines.push_back(FRelationMatiereMEFs.Donnees(lien).NumeroDiscipline);
  }
  return disciplines;
}

// Counts the entries of MEFDeStructure, repeats included, so it is true for exactly one link and
// false for a structure without any. It raises as that method does when a link has no row.
bool TXiRelationStructureMatiereMEF::AUnSeulMEF(uint32_t AStructure) {
  return MEFDeStructure(AStructure).size() == 1;
}

bool TXiRelationStructureMatiereMEF::StructureDeLien(uint32_t ALien, TypeGenreDureePrev AGenreDuree,
                                                     uint32_t& AStructure, uint32_t& ARelation) {
  // Both outputs are cleared before the first return, so a caller never sees old values after
  // false.
  AStructure = 0;
  ARelation = 0;
  if (!FRelationMatiereMEFs.ArticleExiste(ALien)) return false;
  // The duration depends on the link and the kind, not on the structure, so it is tested once
  // ahead of the loop. A zero duration ends the search even if a structure of that kind is linked.
  const TypeDuree duree =
      DureeEtablissementDeGenre(FRelationMatiereMEFs.Donnees(ALien), AGenreDuree);
  if (!(duree > TypeDuree())) return false;
  for (uint32_t numero : RelationsDeRelationMatiereMEF(ALien)) {
    if (!ArticleExiste(numero)) continue;
    const uint32_t structure = Donnees(numero).NumeroStructure;
    // The existence test has to stay first, as it guards the read of GenreDuree. With structures 3
    // (missing), 5 (another kind) and 8 (the right kind), AStructure becomes 8 and ARelation the
    // row that ties 8 to the link.
    if (!FStructures.ArticleExiste(structure) ||
        FStructures.Donnees(structure).GenreDuree != AGenreDuree)
      continue;
    AStructure = structure;
    ARelation = numero;
    return true;
  }
  return false;
}

std::unique_ptr<TXiRelationStructureMatiereMEF> TXiRelationStructureMatiereMEF::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationStructureMatiereMEF>(TableDeBase<TXiRelationMatiereMEF>(ABase),
                                                      TableDeBase<TXiStructurePRV>(ABase));
}

}  // namespace calvane
