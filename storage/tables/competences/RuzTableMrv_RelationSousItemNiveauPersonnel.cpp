/*
 * Converts the rows that link a staff member to a sub-item of a level. The row reaches the
 * sub-item and the level through a single TXiRelationSousItemNiveau reference. Reading and writing
 * use the same three tables in opposite directions.
 */
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauPersonnel.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/personnels/TableMrv_Personnel.h"

namespace calvane {

void TRuzRelationSousItemNiveauPersonnel::RuzVersArticle(
    const TypeRuzRelationSousItemNiveauPersonnel& ARuz,
    TypeRelationSousItemNiveauPersonnel& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPersonnel =
      IdentVersNumero(base.TableDeClasse<TXiPersonnel>(), ARuz.IdentPersonnel, true, AErreur);
  // This is the sub-item relation, a different table from the item relation, and their idents are
  // not interchangeable.
  AArticle.NumeroRelationSousItemNiveau =
      IdentVersNumero(base.TableDeClasse<TXiRelationSousItemNiveau>(),
                      ARuz.IdentRelationSousItemNiveau, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse, false, AErreur);
}

// The tables and flags must match those of RuzVersArticle field by field, or a row written here
// would not read back as the same article.
void TRuzRelationSousItemNiveauPersonnel::ArticleVersRuz(
    const TypeRelationSousItemNiveauPersonnel& AArticle,
    TypeRuzRelationSousItemNiveauPersonnel& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPersonnel =
      NumeroVersIdent(base.TableDeClasse<TXiPersonnel>(), AArticle.NumeroPersonnel, true, AErreur);
  ARuz.IdentRelationSousItemNiveau =
      NumeroVersIdent(base.TableDeClasse<TXiRelationSousItemNiveau>(),
                      AArticle.NumeroRelationSousItemNiveau, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse, false, AErreur);
}

}  // namespace calvane
