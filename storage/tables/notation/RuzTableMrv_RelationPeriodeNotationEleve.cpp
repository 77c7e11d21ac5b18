/*
 * Converts the pupils' mentions per grading period between the stored record and the in-memory
 * row. Three links, to the period, the pupil and the mention, are translated between Ident and
 * Numero through their own tables; the record's own Ident and the comment are copied directly. The
 * two methods cover the same five fields, and a change to one direction has to be repeated in the
 * other.
 */
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationPeriodeNotationEleve::RuzVersArticle(
    const TypeRuzRelationPeriodeNotationEleve& ARuz, TypeRelationPeriodeNotationEleve& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base.TableDeClasse<TXiPeriodeNotation>(),
                                                   ARuz.IdentPeriodeNotation, true, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  // AErreur is handed to each of the three lookups and is not tested in between, so the fields
  // after a failed lookup are still assigned.
  AArticle.NumeroMention =
      IdentVersNumero(base.TableDeClasse<TXiMention>(), ARuz.IdentMention, true, AErreur);
  AArticle.Commentaire = ARuz.Commentaire;
}

void TRuzRelationPeriodeNotationEleve::ArticleVersRuz(
    const TypeRelationPeriodeNotationEleve& AArticle, TypeRuzRelationPeriodeNotationEleve& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPeriodeNotation = NumeroVersIdent(base.TableDeClasse<TXiPeriodeNotation>(),
                                              AArticle.NumeroPeriodeNotation, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMention =
      NumeroVersIdent(base.TableDeClasse<TXiMention>(), AArticle.NumeroMention, true, AErreur);
  ARuz.Commentaire = AArticle.Commentaire;
}

}  // namespace calvane
