/*
 * Converts the rows that link a teacher to an item of a level. As the row refers to an
 * item-and-level relation rather than to the item itself, one ident stands for both. The same
 * three tables serve both directions, with idents on the stored side and numbers in the article.
 */
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauProfesseur.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

void TRuzRelationItemNiveauProfesseur::RuzVersArticle(
    const TypeRuzRelationItemNiveauProfesseur& ARuz, TypeRelationItemNiveauProfesseur& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfesseur, true, AErreur);
  // Resolved in the relation table; a competence or level table would give an unrelated number.
  AArticle.NumeroRelationItemNiveau = IdentVersNumero(base.TableDeClasse<TXiRelationItemNiveau>(),
                                                      ARuz.IdentRelationItemNiveau, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse, false, AErreur);
}

// Mirrors RuzVersArticle with the same tables and flags: true for the teacher and the relation,
// false for the class. The unnamed parameters play no part in the result.
void TRuzRelationItemNiveauProfesseur::ArticleVersRuz(
    const TypeRelationItemNiveauProfesseur& AArticle, TypeRuzRelationItemNiveauProfesseur& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentRelationItemNiveau = NumeroVersIdent(base.TableDeClasse<TXiRelationItemNiveau>(),
                                                 AArticle.NumeroRelationItemNiveau, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse, false, AErreur);
}

}  // namespace calvane
