#include "storage/tables/cours/RuzTableMrv_RelationCours.h"

#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

void TRuzRelationCours::RuzVersArticle(const TypeRuzRelationCours& ARuz,
                                       TypeRelationCours& AArticle, uint8_t,
                                       TRef<IErreur>& AErreur) {
  TXiClientServeur_* cours = RuzBaseMrv().TableDeClasse<TXiCours>();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCoursPere = IdentVersNumero(cours, ARuz.IdentCoursPere, true, AErreur);
  AArticle.NumeroCoursFils = IdentVersNumero(cours, ARuz.IdentCoursFils, true, AErreur);
}

void TRuzRelationCours::ArticleVersRuz(const TypeRelationCours& AArticle,
                                       TypeRuzRelationCours& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  TXiClientServeur_* cours = RuzBaseMrv().TableDeClasse<TXiCours>();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCoursPere = NumeroVersIdent(cours, AArticle.NumeroCoursPere, true, AErreur);
  ARuz.IdentCoursFils = NumeroVersIdent(cours, AArticle.NumeroCoursFils, true, AErreur);
}

void TRuzRelationCours::NoterPereDuFils(const TypeRelationCours& ARelation) const {
  auto* cours = dynamic_cast<TXiCours*>(RuzBaseMrv().TableDeClasse<TXiCours>());
  if (!cours || ARelation.NumeroCoursFils == 0 || !cours->ArticleExiste(ARelation.NumeroCoursFils))
    return;
  TypeCours fils = cours->Donnees(ARelation.NumeroCoursFils);
  if (fils.NumeroCoursPere == ARelation.NumeroCoursPere) return;
  fils.NumeroCoursPere = ARelation.NumeroCoursPere;
  // Directly into the table: the parent is the table's own bookkeeping.
  cours->TCustomXi::Modifier(ARelation.NumeroCoursFils, &fils);
}

void TRuzRelationCours::ApresCreationArticleLu(const TypeRuzRelationCours&, uint32_t ANumero,
                                               TRef<IErreur>&, TypeRelationCours& AArticle) {
  TXiRelationCours* relations = Table();
  NoterPereDuFils(relations && relations->ArticleExiste(ANumero) ? relations->Donnees(ANumero)
                                                                 : AArticle);
}

void TRuzRelationCours::ApresModification(uint8_t AModification, uint32_t ANumero) {
  TXiRelationCours* relations = Table();
  if (AModification != kModeSuppression && relations && relations->ArticleExiste(ANumero))
    NoterPereDuFils(relations->Donnees(ANumero));
  TRuzXiMrvType::ApresModification(AModification, ANumero);
}

}  // namespace calvane
