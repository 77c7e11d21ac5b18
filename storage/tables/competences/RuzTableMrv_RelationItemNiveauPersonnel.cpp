/*
 * Converts the rows that link a staff member to an item of a level. The item and the level are not
 * referenced directly: the row points to a TXiRelationItemNiveau row, which holds both. Reading
 * turns idents into numbers and writing turns them back through the same three tables.
 */
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauPersonnel.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/personnels/TableMrv_Personnel.h"

namespace calvane {

void TRuzRelationItemNiveauPersonnel::RuzVersArticle(const TypeRuzRelationItemNiveauPersonnel& ARuz,
                                                     TypeRelationItemNiveauPersonnel& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The staff member and the relation pass true and the class false; the writing side repeats
  // these flags.
  AArticle.NumeroPersonnel =
      IdentVersNumero(base.TableDeClasse<TXiPersonnel>(), ARuz.IdentPersonnel, true, AErreur);
  AArticle.NumeroRelationItemNiveau = IdentVersNumero(base.TableDeClasse<TXiRelationItemNiveau>(),
                                                      ARuz.IdentRelationItemNiveau, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse, false, AErreur);
}

// Has to stay the exact reverse of RuzVersArticle: resolving a number through another table than
// the one used on reading would store an ident that refers to the wrong row.
void TRuzRelationItemNiveauPersonnel::ArticleVersRuz(
    const TypeRelationItemNiveauPersonnel& AArticle, TypeRuzRelationItemNiveauPersonnel& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPersonnel =
      NumeroVersIdent(base.TableDeClasse<TXiPersonnel>(), AArticle.NumeroPersonnel, true, AErreur);
  ARuz.IdentRelationItemNiveau = NumeroVersIdent(base.TableDeClasse<TXiRelationItemNiveau>(),
                                                 AArticle.NumeroRelationItemNiveau, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse, false, AErreur);
}

}  // namespace calvane
