/*
 * Converts the links between groups and their components, in both directions. The group is always
 * looked up in one table, while the component's table depends on the kind held in the row, so
 * reading and writing share one method to choose it.
 */
#include "storage/tables/groupes/RuzTableMrv_RelationGroupeComposante.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// Reading and writing must agree on this choice, or an ident written from one table would be
// looked up in the other.
TXiClientServeur_* TRuzRelationGroupeComposante::TableDeComposante(
    TypeGenreRessource AGenre) const {
  return AGenre == TypeGenreRessource::Classe ? RuzBaseMrv().TableDeClasse<TXiClasse>()
                                              : RuzBaseMrv().TableDeClasse<TXiPartieDeClasse>();
}

void TRuzRelationGroupeComposante::RuzVersArticle(const TypeRuzRelationGroupeComposante& ARuz,
                                                  TypeRelationGroupeComposante& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreComposante = ARuz.GenreComposante;
  AArticle.NumeroGroupe =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiGroupe>(), ARuz.IdentGroupe, true, AErreur);
  // The kind comes from the stored row, so this does not depend on the article's fields being
  // filled first. The field's default, Professeur, leads to the class part table.
  AArticle.NumeroComposante =
      IdentVersNumero(TableDeComposante(ARuz.GenreComposante), ARuz.IdentComposante, true, AErreur);
}

void TRuzRelationGroupeComposante::ArticleVersRuz(const TypeRelationGroupeComposante& AArticle,
                                                  TypeRuzRelationGroupeComposante& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreComposante = AArticle.GenreComposante;
  ARuz.IdentGroupe = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiGroupe>(), AArticle.NumeroGroupe,
                                     true, AErreur);
  // Here the kind is the article's, the one just stored beside the ident, so the next reading
  // picks the same table.
  ARuz.IdentComposante = NumeroVersIdent(TableDeComposante(AArticle.GenreComposante),
                                         AArticle.NumeroComposante, true, AErreur);
}

}  // namespace calvane
