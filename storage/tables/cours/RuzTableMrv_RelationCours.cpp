/*
 * Keeps each child course's parent in step with the relation rows. Both hooks, one run after a row
 * is read and one after a change, fetch the relation and pass it to NoterPereDuFils, which writes
 * the parent into the course table.
 */
#include "storage/tables/cours/RuzTableMrv_RelationCours.h"

#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

void TRuzRelationCours::NoterPereDuFils(const TypeRelationCours& ARelation) const {
  auto* cours = dynamic_cast<TXiCours*>(RuzBaseMrv().TableDeClasse<TXiCours>());
  if (!cours || ARelation.NumeroCoursFils == 0 || !cours->ArticleExiste(ARelation.NumeroCoursFils))
    return;
  TypeCours fils = cours->Donnees(ARelation.NumeroCoursFils);
  // Skips a needless write: once course 30 has parent 12, meeting relation 12/30 again changes
  // nothing.
  if (fils.NumeroCoursPere == ARelation.NumeroCoursPere) return;
  fils.NumeroCoursPere = ARelation.NumeroCoursPere;
  // Directly into the table: the parent is the table's own bookkeeping.
  cours->TCustomXi::Modifier(ARelation.NumeroCoursFils, &fils);
}

void TRuzRelationCours::ApresCreationArticleLu(const TypeRuzRelationCours&, uint32_t ANumero,
                                               TRef<IErreur>&, const TypeRelationCours& AArticle) {
  TXiRelationCours* relations = Table();
  // The row held by the table is preferred to the article passed in, which serves only when the
  // table lacks that number.
  NoterPereDuFils(relations && relations->ArticleExiste(ANumero) ? relations->Donnees(ANumero)
                                                                 : AArticle);
}

void TRuzRelationCours::ApresModification(uint8_t AModification, uint32_t ANumero) {
  TXiRelationCours* relations = Table();
  // A deletion leaves the child's parent untouched here, and the base class is still told of it
  // below.
  if (AModification != kModeSuppression && relations && relations->ArticleExiste(ANumero))
    NoterPereDuFils(relations->Donnees(ANumero));
  TRuzXiMrvType::ApresModification(AModification, ANumero);
}

}  // namespace calvane
