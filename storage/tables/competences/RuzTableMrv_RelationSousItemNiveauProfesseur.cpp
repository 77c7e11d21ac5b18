/*
 * Converts the rows that link a teacher to a sub-item of a level. Stored idents become in-memory
 * numbers on reading and are turned back on writing, through the teacher, relation and class
 * tables. The row's own Ident passes through unchanged.
 */
#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauProfesseur.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

void TRuzRelationSousItemNiveauProfesseur::RuzVersArticle(
    const TypeRuzRelationSousItemNiveauProfesseur& ARuz,
    TypeRelationSousItemNiveauProfesseur& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroRelationSousItemNiveau =
      IdentVersNumero(base.TableDeClasse<TXiRelationSousItemNiveau>(),
                      ARuz.IdentRelationSousItemNiveau, true, AErreur);
  // The class is the one reference here that passes false; the writing side does likewise.
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse, false, AErreur);
}

// Works from the article alone, without using the mode and number parameters, and takes the fields
// in the same order as RuzVersArticle, which makes the pair easy to compare.
void TRuzRelationSousItemNiveauProfesseur::ArticleVersRuz(
    const TypeRelationSousItemNiveauProfesseur& AArticle,
    TypeRuzRelationSousItemNiveauProfesseur& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentRelationSousItemNiveau =
      NumeroVersIdent(base.TableDeClasse<TXiRelationSousItemNiveau>(),
                      AArticle.NumeroRelationSousItemNiveau, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse, false, AErreur);
}

}  // namespace calvane
