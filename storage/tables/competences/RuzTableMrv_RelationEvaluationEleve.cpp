/*
 * Converts pupils' evaluation results between stored idents and live numbers, in both directions.
 * A row refers to an evaluated sub-item, a pupil and a level, and these three are resolved through
 * the tables of the same stored base. The evaluation date, the observation and the row's own ident
 * are copied as they are.
 */
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationEvaluationEleve::RuzVersArticle(const TypeRuzRelationEvaluationEleve& ARuz,
                                                 TypeRelationEvaluationEleve& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // This refers to the link between an evaluation and a sub-item, not to the sub-item itself.
  AArticle.NumeroRelationEvaluationSousItem =
      IdentVersNumero(base.TableDeClasse<TXiRelationEvaluationSousItem>(),
                      ARuz.IdentRelationEvaluationSousItem, true, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  // The level passes false, the two references above true.
  AArticle.NumeroNiveauDAcquisition = IdentVersNumero(base.TableDeClasse<TXiNiveauDAcquisition>(),
                                                      ARuz.IdentNiveauDAcquisition, false, AErreur);
  AArticle.DateEvaluation = ARuz.DateEvaluation;
  AArticle.Observation = ARuz.Observation;
}

// Reverses the reading pair by pair, so both methods must change together when a field is added.
void TRuzRelationEvaluationEleve::ArticleVersRuz(const TypeRelationEvaluationEleve& AArticle,
                                                 TypeRuzRelationEvaluationEleve& ARuz, uint8_t,
                                                 uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentRelationEvaluationSousItem =
      NumeroVersIdent(base.TableDeClasse<TXiRelationEvaluationSousItem>(),
                      AArticle.NumeroRelationEvaluationSousItem, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  // Reports into the same AErreur as the two conversions before it, which is not tested in
  // between.
  ARuz.IdentNiveauDAcquisition = NumeroVersIdent(base.TableDeClasse<TXiNiveauDAcquisition>(),
                                                 AArticle.NumeroNiveauDAcquisition, false, AErreur);
  ARuz.DateEvaluation = AArticle.DateEvaluation;
  ARuz.Observation = AArticle.Observation;
}

}  // namespace calvane
