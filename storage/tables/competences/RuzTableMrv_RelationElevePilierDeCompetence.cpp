/*
 * Converts pupils' pillar rows between the stored form and the live form. Five references (pupil,
 * pillar, stage, service and level) are translated between idents and numbers through the tables
 * of the same stored base, while the row's ident, its observation and its date pass unchanged.
 * Reading and writing follow the same field order, which makes a missing or crossed pair easy to
 * spot.
 */
#include "storage/tables/competences/RuzTableMrv_RelationElevePilierDeCompetence.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// AErreur is handed to the five conversions in turn without being tested, so an error on the pupil
// does not keep the pillar or the stage from being converted.
void TRuzRelationElevePilierDeCompetence::RuzVersArticle(
    const TypeRuzRelationElevePilierDeCompetence& ARuz,
    TypeRelationElevePilierDeCompetence& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(base.TableDeClasse<TXiPilierDeCompetence>(),
                                                      ARuz.IdentPilierDeCompetence, true, AErreur);
  AArticle.NumeroPalier =
      IdentVersNumero(base.TableDeClasse<TXiPalier>(), ARuz.IdentPalier, true, AErreur);
  // The service and the level pass false; the pupil, the pillar and the stage pass true.
  AArticle.NumeroService =
      IdentVersNumero(base.TableDeClasse<TXiService>(), ARuz.IdentService, false, AErreur);
  AArticle.NumeroNiveauDAcquisition = IdentVersNumero(base.TableDeClasse<TXiNiveauDAcquisition>(),
                                                      ARuz.IdentNiveauDAcquisition, false, AErreur);
  AArticle.Observation = ARuz.Observation;
  AArticle.Date = ARuz.Date;
}

// The two unnamed integers are not used: the stored row depends on AArticle and on the base's
// tables alone.
void TRuzRelationElevePilierDeCompetence::ArticleVersRuz(
    const TypeRelationElevePilierDeCompetence& AArticle,
    TypeRuzRelationElevePilierDeCompetence& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentPilierDeCompetence = NumeroVersIdent(base.TableDeClasse<TXiPilierDeCompetence>(),
                                                 AArticle.NumeroPilierDeCompetence, true, AErreur);
  ARuz.IdentPalier =
      NumeroVersIdent(base.TableDeClasse<TXiPalier>(), AArticle.NumeroPalier, true, AErreur);
  // Same false flag as in reading, here and for the level; changing it on one side would make the
  // two directions differ.
  ARuz.IdentService =
      NumeroVersIdent(base.TableDeClasse<TXiService>(), AArticle.NumeroService, false, AErreur);
  ARuz.IdentNiveauDAcquisition = NumeroVersIdent(base.TableDeClasse<TXiNiveauDAcquisition>(),
                                                 AArticle.NumeroNiveauDAcquisition, false, AErreur);
  ARuz.Observation = AArticle.Observation;
  ARuz.Date = AArticle.Date;
}

}  // namespace calvane
