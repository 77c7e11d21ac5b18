/*
 * Sets up the links between internships and grading periods, with the references each link must
 * satisfy and one index for searching from each side.
 */
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"

#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationStagePeriodeNotation::DeclarerReferencements() {
  DeclarerReferencement("NumeroStage", &FStages, false);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodeNotations, false);
}

std::unique_ptr<TXiRelationStagePeriodeNotation> TXiRelationStagePeriodeNotation::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationStagePeriodeNotation>(TableDeBase<TXiStage>(ABase),
                                                       TableDeBase<TXiPeriodeNotation>(ABase));
}

TXiRelationStagePeriodeNotation::TXiRelationStagePeriodeNotation(
    TXiStage& AStages, TXiPeriodeNotation& APeriodeNotations)
    : FStages(AStages), FPeriodeNotations(APeriodeNotations) {
  // Unique, so a period is linked at most once to an internship. The second field also gives
  // PeriodesNotationDeStage its order.
  FIndexStage = CreerIndex(true, {"NumeroStage", "NumeroPeriodeNotation"});
  // Needed because the period is not the leading field of FIndexStage.
  FIndexPeriode = CreerIndex(false, {"NumeroPeriodeNotation"});
}

}  // namespace calvane
