/*
 * Converts pupils' pillar-element rows in both directions between stored idents and live numbers.
 * The two methods mirror each other: the row's own ident, the date and the observation are copied,
 * and the four references are translated through the stored tables of the same base. Those tables
 * must therefore be able to resolve the references when a row is converted.
 */
#include "storage/tables/competences/RuzTableMrv_RelationEleveElementPilier.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// Fills AArticle in place; the unnamed uint8_t mode has no effect on the result.
void TRuzRelationEleveElementPilier::RuzVersArticle(const TypeRuzRelationEleveElementPilier& ARuz,
                                                    TypeRelationEleveElementPilier& AArticle,
                                                    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The result is a number of the live pupil table, not the stored ident, so the two must not be
  // compared directly.
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroElementPilier = IdentVersNumero(base.TableDeClasse<TXiElementPilierDeCompetence>(),
                                                 ARuz.IdentElementPilier, true, AErreur);
  AArticle.NumeroRelationElevePilier =
      IdentVersNumero(base.TableDeClasse<TXiRelationElevePilierDeCompetence>(),
                      ARuz.IdentRelationElevePilier, true, AErreur);
  // The level passes false, unlike the three references above, which pass true.
  AArticle.NumeroNiveauDAcquisition = IdentVersNumero(base.TableDeClasse<TXiNiveauDAcquisition>(),
                                                      ARuz.IdentNiveauDAcquisition, false, AErreur);
  AArticle.Date = ARuz.Date;
  AArticle.Observation = ARuz.Observation;
}

// Undoes the reading with the opposite conversion on the same tables. A reference resolved against
// another table here would come back pointing to a different row.
void TRuzRelationEleveElementPilier::ArticleVersRuz(const TypeRelationEleveElementPilier& AArticle,
                                                    TypeRuzRelationEleveElementPilier& ARuz,
                                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentElementPilier = NumeroVersIdent(base.TableDeClasse<TXiElementPilierDeCompetence>(),
                                            AArticle.NumeroElementPilier, true, AErreur);
  ARuz.IdentRelationElevePilier =
      NumeroVersIdent(base.TableDeClasse<TXiRelationElevePilierDeCompetence>(),
                      AArticle.NumeroRelationElevePilier, true, AErreur);
  // Keep this flag equal to the one used in reading, so that both directions treat the level
  // alike.
  ARuz.IdentNiveauDAcquisition = NumeroVersIdent(base.TableDeClasse<TXiNiveauDAcquisition>(),
                                                 AArticle.NumeroNiveauDAcquisition, false, AErreur);
  ARuz.Date = AArticle.Date;
  ARuz.Observation = AArticle.Observation;
}

}  // namespace calvane
