/*
 * Creates, edits, reorders and deletes competence sub-items, whose ranks run from 1 inside each
 * competence. Plain edits go to the generic helpers, while swaps and deletions go to the rank
 * helpers, which write in an order that respects the unique key on (parent, rank). A deletion
 * first clears the pupil results and evaluation links that refer to the sub-item.
 */
#include "services/competences/ImplServiceMrv_SousItem.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/structure/TableStockeeService.h"

namespace calvane {

TXiSousItem& TServiceSousItem::SousItems() const {
  return TableDeBase<TXiSousItem>(Base());
}

// The record is stored as received, rank and competence included, so the caller fills both in
// beforehand.
void TServiceSousItem::CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) {
  ANumeroCree = SousItems().Creer(ASousItem);
}

void TServiceSousItem::Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) {
  ModifierArticleService(*this, SousItems(), ANumeroSousItem, ASousItem, false);
}

void TServiceSousItem::ModifierLibelle(uint32_t ANumeroSousItem, const std::string& ALibelle) {
  ModifierChampService(
      *this, SousItems(), ANumeroSousItem,
      [&](TypeSousItem& ASousItem) { ASousItem.Libelle = ALibelle; }, true);
}

void TServiceSousItem::ModifierCode(uint32_t ANumeroSousItem, const std::string& ACode) {
  ModifierChampService(
      *this, SousItems(), ANumeroSousItem, [&](TypeSousItem& ASousItem) { ASousItem.Code = ACode; },
      true);
}

// B waits on INT32_MIN while A takes its rank, so the two never share one.
void TServiceSousItem::EchangerOrdre(uint32_t ANumeroSousItemA, uint32_t ANumeroSousItemB) {
  EchangerRangs(*this, SousItems(), &TypeSousItem::Ordre, ANumeroSousItemA, ANumeroSousItemB,
                INT32_MIN);
}

void TServiceSousItem::Supprimer(uint32_t ANumeroSousItem) {
  TBaseXi& base = Base();
  auto& sousItems = SousItems();
  // Only defined here; SupprimerEtRenumeroter runs it inside its transaction, after the check that
  // the sub-item may go and before the row is deleted.
  const auto cascades = [&] {
    if (const auto resultats =
            TableDeBase<TXiRelationEleveSousItem>(base).ListerRelationsDuSousItem(ANumeroSousItem);
        !resultats.empty())
      ServiceDe<IServiceRelationEleveSousItem>(*this)->SupprimerTableau(resultats, true,
                                                                        OOT_AnnulerSiErreur);
    if (const auto liens =
            TableDeBase<TXiRelationEvaluationSousItem>(base).ListerRelationsDuSousItem(
                ANumeroSousItem);
        !liens.empty())
      ServiceDe<IServiceRelationEvaluationSousItem>(*this)->SupprimerRelationsEtNettoyerEvaluations(
          liens);
  };
  SupprimerEtRenumeroter(
      *this, sousItems, &TypeSousItem::Ordre, ANumeroSousItem, cascades,
      [&](const TypeSousItem& ASousItem) {
        // Called once the row is gone, so the list holds only the siblings left, and it has to
        // come in rank order. Deleting rank 2 of 1, 2, 3 leaves two rows, and the former 3 becomes
        // 2.
        return sousItems.ListerSousItemsDeLaCompetence(ASousItem.NumeroCompetence);
      });
}

// CreerSurModele and Modifier exchange a whole record, the other methods row numbers, which are
// declared separately.
void TServiceSousItem::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceSousItem>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* sousItems = &SousItems();
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ASousItem", RuzBase(), sousItems);
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", RuzBase(), sousItems);
  for (const char* methode : {"Modifier", "ModifierLibelle", "ModifierCode", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroSousItem", RuzBase(), sousItems);
  for (const char* parametre : {"ANumeroSousItemA", "ANumeroSousItemB"})
    DeclarerNumeroArticleService(description, "EchangerOrdre", parametre, RuzBase(), sousItems);
}

}  // namespace calvane
