/*
 * Converts the rows that attach a sub-item to a level, in both directions. The stored side holds
 * idents and the article holds numbers, and each method looks up the tables through the base that
 * owns the stored table.
 */
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveau.h"

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"

namespace calvane {

void TRuzRelationSousItemNiveau::RuzVersArticle(const TypeRuzRelationSousItemNiveau& ARuz,
                                                TypeRelationSousItemNiveau& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableDeClasse<TXiNiveau>(), ARuz.IdentNiveau, true, AErreur);
  // Sub-items of this relation are resolved through the competence table; the writing side uses
  // that table too, and the two must agree.
  AArticle.NumeroSousItem =
      IdentVersNumero(base.TableDeClasse<TXiCompetence>(), ARuz.IdentSousItem, true, AErreur);
}

// Copies the row's Ident unchanged and translates both references with the flag true, as on
// reading.
void TRuzRelationSousItemNiveau::ArticleVersRuz(const TypeRelationSousItemNiveau& AArticle,
                                                TypeRuzRelationSousItemNiveau& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableDeClasse<TXiNiveau>(), AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentSousItem =
      NumeroVersIdent(base.TableDeClasse<TXiCompetence>(), AArticle.NumeroSousItem, true, AErreur);
}

}  // namespace calvane
