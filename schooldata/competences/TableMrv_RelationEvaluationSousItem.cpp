#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEvaluationSousItem::TXiRelationEvaluationSousItem() {
  FIndexEvaluationSousItem =
      CreerIndex(false, {"GenreEvaluation", "NumeroEvaluation", "NumeroSousItem"});
  FIndexSousItem = CreerIndex(false, {"NumeroSousItem", "GenreEvaluation", "NumeroEvaluation"});
  CreerIndex(false, {"GenreEvaluation", "NumeroEvaluation", "NumeroCompetence"});
  CreerIndex(false, {"NumeroCompetence", "GenreEvaluation", "NumeroEvaluation"});
  CreerIndex(false, {"GenreEvaluation", "NumeroEvaluation", "NumeroElementPilierDeCompetence"});
  CreerIndex(false, {"NumeroElementPilierDeCompetence", "GenreEvaluation", "NumeroEvaluation"});
  CreerIndex(true, {"GenreEvaluation", "NumeroEvaluation", "NumeroSousItem", "NumeroCompetence",
                    "NumeroElementPilierDeCompetence"});
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeLEvaluation(
    TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
  TypeRelationEvaluationSousItem cle;
  cle.GenreEvaluation = AGenre;
  cle.NumeroEvaluation = AEvaluation;
  return FIndexEvaluationSousItem->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDuSousItem(uint32_t ASousItem) {
  TypeRelationEvaluationSousItem cle;
  cle.NumeroSousItem = ASousItem;
  return FIndexSousItem->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationEvaluationSousItem::GetEvaluation(uint32_t ARelation) const {
  return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroEvaluation : 0;
}

bool TXiRelationEvaluationSousItem::EstRelationHistorique(uint32_t ARelation) const {
  return ArticleExiste(ARelation) && Donnees(ARelation).GenreEvaluation == tGE_EvaluationHistorique;
}

void EnregistrerTableMrv_RelationEvaluationSousItem(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEvaluationSousItem>();
}

}  // namespace calvane
