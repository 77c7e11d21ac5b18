/*
 * Converts the rows of the group-division relation between the stored form, which names other rows
 * by Ident, and the in-memory form, which names them by number. The two conversions mirror each
 * other field by field. Both ask TableDuGroupe, with the kind held in the row itself, which table
 * the group reference points into, while the division reference has a fixed table.
 */
#include "storage/tables/gep/RuzTableMrv_RelationGroupeDivisionGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// tgr_GroupeComposante selects the groups' table; any other kind, tgr_ClassePartie included, falls
// to the divisions' table.
TXiClientServeur_* TRuzRelationGroupeDivisionGEP::TableDuGroupe(
    TypeGenreRelationRessourceGEP AGenre) const {
  return AGenre == tgr_GroupeComposante ? RuzBaseMrv().TableDeClasse<TXiGroupeGEP>()
                                        : RuzBaseMrv().TableDeClasse<TXiDivisionGEP>();
}

void TRuzRelationGroupeDivisionGEP::RuzVersArticle(const TypeRuzRelationGroupeDivisionGEP& ARuz,
                                                   TypeRelationGroupeDivisionGEP& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreRelationRessourceGEP = ARuz.GenreRelationRessourceGEP;
  // The same IdentGroupe can mean two rows: 7 is group 7 under tgr_GroupeComposante, but division
  // 7 under tgr_ClassePartie.
  AArticle.NumeroGroupe = IdentVersNumero(TableDuGroupe(ARuz.GenreRelationRessourceGEP),
                                          ARuz.IdentGroupe, true, AErreur);
  AArticle.NumeroDivision = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiDivisionGEP>(),
                                            ARuz.IdentDivision, true, AErreur);
}

void TRuzRelationGroupeDivisionGEP::ArticleVersRuz(const TypeRelationGroupeDivisionGEP& AArticle,
                                                   TypeRuzRelationGroupeDivisionGEP& ARuz, uint8_t,
                                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreRelationRessourceGEP = AArticle.GenreRelationRessourceGEP;
  // The table must be chosen as in RuzVersArticle, or the Ident saved here would be looked up in
  // another table on the next load.
  ARuz.IdentGroupe = NumeroVersIdent(TableDuGroupe(AArticle.GenreRelationRessourceGEP),
                                     AArticle.NumeroGroupe, true, AErreur);
  ARuz.IdentDivision = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiDivisionGEP>(),
                                       AArticle.NumeroDivision, true, AErreur);
}

}  // namespace calvane
