/*
 * Converts rows that attach a competence item to a level, translating stored idents to in-memory
 * numbers on reading and back on writing. The two methods mirror each other field by field, so a
 * reference added to one needs its counterpart in the other, with the same table and flag.
 */
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveau.h"

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"

namespace calvane {

void TRuzRelationItemNiveau::RuzVersArticle(const TypeRuzRelationItemNiveau& ARuz,
                                            TypeRelationItemNiveau& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableDeClasse<TXiNiveau>(), ARuz.IdentNiveau, true, AErreur);
  // Items are resolved in the competence table; there is no separate table class for them here.
  AArticle.NumeroItem =
      IdentVersNumero(base.TableDeClasse<TXiCompetence>(), ARuz.IdentItem, true, AErreur);
  // Unlike the level and the item, the subject passes false, and the writing side does the same.
  AArticle.NumeroMatiereLVE =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiereLVE, false, AErreur);
}

// The row's own Ident is copied as it is; only references to other tables are translated.
void TRuzRelationItemNiveau::ArticleVersRuz(const TypeRelationItemNiveau& AArticle,
                                            TypeRuzRelationItemNiveau& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableDeClasse<TXiNiveau>(), AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentItem =
      NumeroVersIdent(base.TableDeClasse<TXiCompetence>(), AArticle.NumeroItem, true, AErreur);
  ARuz.IdentMatiereLVE =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiereLVE, false, AErreur);
}

}  // namespace calvane
