#include "schooldata/stages/TableMrv_Stage.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::vector<uint32_t> TXiStage::StagesDEleve(uint32_t AEleve) {
  TypeStage cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiStage::StagesDEleveSelonHistorique(uint32_t AEleve,
                                                            bool AAvecHistoriques) {
  std::vector<uint32_t> stages = StagesDEleve(AEleve);
  if (!AAvecHistoriques)
    std::erase_if(stages, [this](uint32_t AStage) { return EstStageHistorique(AStage); });
  return stages;
}

std::vector<uint32_t> TXiStage::StagesDeSession(uint32_t ASession) {
  TypeStage cle;
  cle.NumeroSessionDeStage = ASession;
  return FIndexSession->NumerosPourCle(cle, 1);
}

bool TXiStage::EstStageHistorique(uint32_t AStage) const {
  return ArticleExiste(AStage) && Donnees(AStage).NumeroSessionStageHistorique != 0 &&
         Donnees(AStage).NumeroSessionDeStage == 0;
}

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
