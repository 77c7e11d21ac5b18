/*
 * Links sanctions to earlier sanctions and finds the links from either end. Both ends point into
 * the same sanctions table, so the two numbers of a row differ in role and not in kind. A lookup
 * fills a blank row with the wanted number and hands it to the index that starts with that column.
 * PrecedentesDeSanction goes one step further and turns link rows into sanction numbers.
 */
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {

TXiRelationSanctionSanctionsPrecedentes::TXiRelationSanctionSanctionsPrecedentes(
    TXiSanction& ASanctions)
    : FSanctions(ASanctions) {
  // The unique pair stops a precedent from being entered twice for one sanction: after (5, 3), the
  // pairs (5, 4) and (6, 3) are still free.
  FIndexSanction = CreerIndex(true, {"NumeroSanction", "NumeroSanctionPrecedente"});
  FIndexPrecedente = CreerIndex(false, {"NumeroSanctionPrecedente"});
}

void TXiRelationSanctionSanctionsPrecedentes::DeclarerReferencements() {
  DeclarerReferencement("NumeroSanction", &FSanctions, false);
  DeclarerReferencement("NumeroSanctionPrecedente", &FSanctions, false);
}

std::vector<uint32_t> TXiRelationSanctionSanctionsPrecedentes::RelationsDeSanction(
    uint32_t ASanction) {
  TypeRelationSanctionSanctionsPrecedentes cle;
  cle.NumeroSanction = ASanction;
  // The 1 limits the match to the first column of the pair, so the precedent left at 0 in the key
  // takes no part.
  return FIndexSanction->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSanctionSanctionsPrecedentes::RelationsDePrecedente(
    uint32_t ASanction) {
  TypeRelationSanctionSanctionsPrecedentes cle;
  cle.NumeroSanctionPrecedente = ASanction;
  return FIndexPrecedente->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSanctionSanctionsPrecedentes::PrecedentesDeSanction(
    uint32_t ASanction) {
  std::vector<uint32_t> precedentes;
  // Goes one level deep: with rows (5, 3) and (3, 1), asking for 5 gives 3 and not 1.
  for (uint32_t relation : RelationsDeSanction(ASanction))
    precedentes.push_back(Donnees(relation).NumeroSanctionPrecedente);
  return precedentes;
}

std::unique_ptr<TXiRelationSanctionSanctionsPrecedentes>
TXiRelationSanctionSanctionsPrecedentes::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationSanctionSanctionsPrecedentes>(TableDeBase<TXiSanction>(ABase));
}

}  // namespace calvane
