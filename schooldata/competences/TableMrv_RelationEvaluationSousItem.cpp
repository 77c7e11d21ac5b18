/*
 * Links evaluations to the sub-items, competences or pillar elements they assess, and works out
 * the pillar and stage behind each link. An evaluation is identified by its kind and number
 * together. Searches go through indexes led by the evaluation, the sub-item or the competence,
 * while the pillar and stage questions pass through ElementDeLaRelation, which climbs from the
 * link to the competence and then to its element.
 */
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"

#include <algorithm>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEvaluationSousItem::TXiRelationEvaluationSousItem(
    TXiSousItem& ASousItems, TXiCompetence& ACompetences, TXiElementPilierDeCompetence& AElements)
    : FSousItems(ASousItems), FCompetences(ACompetences), FElements(AElements) {
  // Not unique, since an evaluation may have several rows with the same sub-item number, such as 0
  // for links made directly to a competence. Uniqueness is left to the five-field index below.
  FIndexEvaluationSousItem =
      CreerIndex(false, {"GenreEvaluation", "NumeroEvaluation", "NumeroSousItem"});
  // The kind comes second so that two fields select a sub-item within one kind of evaluation,
  // while one field selects it in both kinds of search order.
  FIndexSousItem = CreerIndex(false, {"NumeroSousItem", "GenreEvaluation", "NumeroEvaluation"});
  CreerIndex(false, {"GenreEvaluation", "NumeroEvaluation", "NumeroCompetence"});
  FIndexCompetence = CreerIndex(false, {"NumeroCompetence", "GenreEvaluation", "NumeroEvaluation"});
  CreerIndex(false, {"GenreEvaluation", "NumeroEvaluation", "NumeroElementPilierDeCompetence"});
  CreerIndex(false, {"NumeroElementPilierDeCompetence", "GenreEvaluation", "NumeroEvaluation"});
  // Forbids two identical links of one evaluation; rows may still differ by sub-item, competence
  // or element alone.
  CreerIndex(true, {"GenreEvaluation", "NumeroEvaluation", "NumeroSousItem", "NumeroCompetence",
                    "NumeroElementPilierDeCompetence"});
}

void TXiRelationEvaluationSousItem::DeclarerReferencements() {
  DeclarerReferencement("NumeroSousItem", &FSousItems, true);
  DeclarerReferencement("NumeroCompetence", &FCompetences, true);
  DeclarerReferencement("NumeroElementPilierDeCompetence", &FElements, true);
  // The base maps each evaluation kind to its table.
  DeclarerReferencementParGenre<TypeGenreEvaluation>(false, false, "GenreEvaluation",
                                                     "NumeroEvaluation");
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeLEvaluation(
    TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
  TypeRelationEvaluationSousItem cle;
  cle.GenreEvaluation = AGenre;
  cle.NumeroEvaluation = AEvaluation;
  // Both fields are needed: number 5 of one kind and number 5 of another are different
  // evaluations. The rows come back ordered by sub-item number, which PalierDeLEvaluation depends
  // on.
  return FIndexEvaluationSousItem->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDuSousItem(uint32_t ASousItem) {
  TypeRelationEvaluationSousItem cle;
  cle.NumeroSousItem = ASousItem;
  return FIndexSousItem->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeLaCompetence(
    uint32_t ACompetence) {
  TypeRelationEvaluationSousItem cle;
  cle.NumeroCompetence = ACompetence;
  return FIndexCompetence->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDuSousItemDuGenre(
    TypeGenreEvaluation AGenre, uint32_t ASousItem) {
  // Wraps the single number in an array so that the search for several sub-items does the work and
  // the two give the same order.
  const uint32_t sousItems[] = {ASousItem};
  return ListerRelationsDesSousItemsDuGenre(AGenre, sousItems);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDeLaCompetenceDuGenre(
    TypeGenreEvaluation AGenre, uint32_t ACompetence) {
  const uint32_t competences[] = {ACompetence};
  return ListerRelationsDesCompetencesDuGenre(AGenre, competences);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDesSousItemsDuGenre(
    TypeGenreEvaluation AGenre, std::span<const uint32_t> ASousItems) {
  // The set merges the results of all the searches, so a sub-item given twice does not return its
  // rows twice.
  TypeEnsembleCardinal relations;
  TypeRelationEvaluationSousItem cle;
  cle.GenreEvaluation = AGenre;
  for (uint32_t sousItem : ASousItems) {
    cle.NumeroSousItem = sousItem;
    // Each search returns rows in index order, by evaluation number, which need not follow the row
    // numbers; hence the insertion that does not expect sorted input.
    relations.AddNotSorted(FIndexSousItem->NumerosPourCle(cle, 2));
  }
  return relations.Items();
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerRelationsDesCompetencesDuGenre(
    TypeGenreEvaluation AGenre, std::span<const uint32_t> ACompetences) {
  TypeEnsembleCardinal relations;
  TypeRelationEvaluationSousItem cle;
  cle.GenreEvaluation = AGenre;
  for (uint32_t competence : ACompetences) {
    cle.NumeroCompetence = competence;
    relations.AddNotSorted(FIndexCompetence->NumerosPourCle(cle, 2));
  }
  return relations.Items();
}

uint32_t TXiRelationEvaluationSousItem::GetEvaluation(uint32_t ARelation) const {
  return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroEvaluation : 0;
}

bool TXiRelationEvaluationSousItem::EstRelationHistorique(uint32_t ARelation) const {
  return ArticleExiste(ARelation) && Donnees(ARelation).GenreEvaluation == tGE_EvaluationHistorique;
}

// Returns the address of the element's data, not a copy, so callers should read it at once and not
// keep it. Null means that some step of the climb found no row.
const TypeElementPilierDeCompetence* TXiRelationEvaluationSousItem::ElementDeLaRelation(
    uint32_t ARelation) const {
  if (!ArticleExiste(ARelation)) return nullptr;
  const TypeRelationEvaluationSousItem& relation = Donnees(ARelation);
  uint32_t competence = relation.NumeroCompetence;
  // A sub-item takes precedence over the competence stored in the link. With sub-item 8 and
  // competence 3 in the link, and competence 5 in sub-item 8, the climb goes on with 5. If
  // sub-item 8 no longer exists, the competence becomes 0 instead of falling back to 3.
  if (relation.NumeroSousItem != 0)
    competence = FSousItems.ArticleExiste(relation.NumeroSousItem)
                     ? FSousItems.Donnees(relation.NumeroSousItem).NumeroCompetence
                     : 0;
  if (!FCompetences.ArticleExiste(competence)) return nullptr;
  const uint32_t element = FCompetences.Donnees(competence).NumeroElementPilierDeCompetence;
  return FElements.ArticleExiste(element) ? &FElements.Donnees(element) : nullptr;
}

uint32_t TXiRelationEvaluationSousItem::GetPilier(uint32_t ARelation) const {
  // Relies on the null result to cover a missing link, sub-item, competence or element, and turns
  // each of these into 0.
  const TypeElementPilierDeCompetence* element = ElementDeLaRelation(ARelation);
  return element ? element->NumeroPilierDeCompetence : 0;
}

uint32_t TXiRelationEvaluationSousItem::GetPalier(uint32_t ARelation) const {
  const TypeElementPilierDeCompetence* element = ElementDeLaRelation(ARelation);
  return element ? element->NumeroPalier : 0;
}

bool TXiRelationEvaluationSousItem::EvaluationPorteSurLePalier(TypeGenreEvaluation AGenre,
                                                               uint32_t AEvaluation,
                                                               uint32_t APalier) {
  // Stops at the first link that matches, so one link at the stage is enough even if others belong
  // to different stages.
  for (uint32_t relation : ListerRelationsDeLEvaluation(AGenre, AEvaluation))
    if (GetPalier(relation) == APalier) return true;
  return false;
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::ListerPiliersDeLEvaluation(
    TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
  std::vector<uint32_t> piliers;
  for (uint32_t relation : ListerRelationsDeLEvaluation(AGenre, AEvaluation)) {
    const uint32_t pilier = GetPilier(relation);
    // Links without a pillar are skipped, and repeats are dropped while keeping the order of the
    // links. Pillars 6, 0, 2, 6 give 6, 2, not the ascending order a set would give.
    if (pilier != 0 && std::find(piliers.begin(), piliers.end(), pilier) == piliers.end())
      piliers.push_back(pilier);
  }
  return piliers;
}

uint32_t TXiRelationEvaluationSousItem::PalierDeLEvaluation(TypeGenreEvaluation AGenre,
                                                            uint32_t AEvaluation) {
  // The first link in index order speaks for the whole evaluation; later links are not consulted,
  // even when the first one yields 0. An evaluation without links also gives 0, and the test for
  // empty must come before front().
  const std::vector<uint32_t> relations = ListerRelationsDeLEvaluation(AGenre, AEvaluation);
  return relations.empty() ? 0 : GetPalier(relations.front());
}

std::unique_ptr<TXiRelationEvaluationSousItem> TXiRelationEvaluationSousItem::CreerDansBase(
    TBaseXi& ABase) {
  // The tables follow the constructor's order: sub-items, competences, elements.
  return CreerPossede<TXiRelationEvaluationSousItem>(
      TableDeBase<TXiSousItem>(ABase), TableDeBase<TXiCompetence>(ABase),
      TableDeBase<TXiElementPilierDeCompetence>(ABase));
}

}  // namespace calvane
