/*
 * Sets up the links between internships and their tutors: the references each link must satisfy
 * and the three indexes that the lookups defined in the class use.
 */
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"

#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationStageMaitreDeStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroMaitreDeStage", &FMaitresDeStage, false);
  DeclarerReferencement("NumeroStage", &FStages, false);
}

std::unique_ptr<TXiRelationStageMaitreDeStage> TXiRelationStageMaitreDeStage::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationStageMaitreDeStage>(TableDeBase<TXiMaitreDeStage>(ABase),
                                                     TableDeBase<TXiStage>(ABase));
}

TXiRelationStageMaitreDeStage::TXiRelationStageMaitreDeStage(TXiMaitreDeStage& AMaitresDeStage,
                                                             TXiStage& AStages)
    : FMaitresDeStage(AMaitresDeStage), FStages(AStages) {
  // Unique, so a tutor is linked at most once to an internship; the pair therefore identifies one
  // link.
  FIndexStage = CreerIndex(true, {"NumeroStage", "NumeroMaitreDeStage"});
  FIndexMaitre = CreerIndex(false, {"NumeroMaitreDeStage", "NumeroStage"});
  // Not unique on purpose of the lookup by rank: two tutors of an internship may share a rank.
  FIndexOrdre = CreerIndex(false, {"NumeroStage", "OrdreHierarchique"});
}

}  // namespace calvane
