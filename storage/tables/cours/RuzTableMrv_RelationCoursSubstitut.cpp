/*
 * Converts the link between a normal course and its substitute in both directions. Both ends refer
 * to the same course table, as Idents in storage and as numbers in memory, while the weeks are
 * copied unchanged.
 */
#include "storage/tables/cours/RuzTableMrv_RelationCoursSubstitut.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationCoursSubstitut::RuzVersArticle(const TypeRuzRelationCoursSubstitut& ARuz,
                                                TypeRelationCoursSubstitut& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  // Fetched once for both references, since the two courses are rows of one table.
  TXiClientServeur_* cours = RuzBaseMrv().TableDeClasse<TXiCours>();
  AArticle.Ident = ARuz.Ident;
  // The two ends are resolved separately, each with true: a failure on one does not stop the other
  // from being tried.
  AArticle.NumeroCoursNormal = IdentVersNumero(cours, ARuz.IdentCoursNormal, true, AErreur);
  AArticle.NumeroCoursSubstitut = IdentVersNumero(cours, ARuz.IdentCoursSubstitut, true, AErreur);
  AArticle.Domaine = ARuz.Domaine;
}

void TRuzRelationCoursSubstitut::ArticleVersRuz(const TypeRelationCoursSubstitut& AArticle,
                                                TypeRuzRelationCoursSubstitut& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  TXiClientServeur_* cours = RuzBaseMrv().TableDeClasse<TXiCours>();
  ARuz.Ident = AArticle.Ident;
  // Normal and substitute have the same type, so swapping them would compile yet reverse who
  // replaces whom.
  ARuz.IdentCoursNormal = NumeroVersIdent(cours, AArticle.NumeroCoursNormal, true, AErreur);
  ARuz.IdentCoursSubstitut = NumeroVersIdent(cours, AArticle.NumeroCoursSubstitut, true, AErreur);
  ARuz.Domaine = AArticle.Domaine;
}

}  // namespace calvane
