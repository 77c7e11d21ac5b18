/*
 * Ties the past-year sessions to the internship kinds they refer to and builds the table's
 * indexes; the factory takes the kinds table from the base.
 */
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"

#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiSessionDeStageHistorique::DeclarerReferencements() {
  DeclarerReferencement("NumeroTypeDeStage", &FTypeDeStages, false);
}

std::unique_ptr<TXiSessionDeStageHistorique> TXiSessionDeStageHistorique::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiSessionDeStageHistorique>(TableDeBase<TXiTypeDeStage>(ABase));
}

TXiSessionDeStageHistorique::TXiSessionDeStageHistorique(TXiTypeDeStage& ATypeDeStages)
    : FTypeDeStages(ATypeDeStages) {
  // One session of a label per year and type.
  CreerIndex(true, {"Annee", "NumeroTypeDeStage", "Libelle"});
  // The unique index starts with the year, so a search by kind alone needs its own index.
  CreerIndex(false, {"NumeroTypeDeStage"});
}

}  // namespace calvane
