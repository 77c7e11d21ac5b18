#include "schooldata/stages/TableMrv_Stage.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroSessionDeStage", &FSessionDeStages, true);
  DeclarerReferencement("NumeroSujetDeStage", &FSujetDeStages, true);
  DeclarerReferencement("NumeroSessionStageHistorique", &FSessionDeStageHistoriques, true);
}

void EnregistrerTableMrv_Stage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiStage>([](TBaseXi& ABase) {
    return CreerPossede<TXiStage>(
        TableDeBase<TXiEleve>(ABase), TableDeBase<TXiSessionDeStage>(ABase),
        TableDeBase<TXiSujetDeStage>(ABase), TableDeBase<TXiSessionDeStageHistorique>(ABase));
  });
}

}  // namespace calvane
