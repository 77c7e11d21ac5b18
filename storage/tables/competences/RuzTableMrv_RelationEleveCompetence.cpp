/*
 * Converts pupils' competence rows between their stored form, which refers to other tables by
 * ident, and the live form, which refers to them by number. The instantiation function picks the
 * stored class from the product and version read; both classes share one template for the fields
 * they have in common, then set the lock date in their own way. Writing is defined for the current
 * form. The assessor goes through separate helpers because its reference depends on the kind of
 * individual.
 */
#include "storage/tables/competences/RuzTableMrv_RelationEleveCompetence.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/competences/IndividuEvaluateur.h"

namespace calvane {

namespace {

// A template because the two stored records are unrelated types with the same field names. It
// leaves DateVerrou untouched, so the caller must set it afterwards.
template <class TRuz>
void LireChampsCommunsEleveCompetence(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                      TypeRelationEleveCompetence& AArticle,
                                      TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // AErreur is not tested between conversions: the following fields are still filled after one
  // reports an error.
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroCompetence = ATable.IdentVersNumero(base.TableDeClasse<TXiCompetence>(),
                                                     ARuz.IdentCompetence, true, AErreur);
  AArticle.NumeroRelationElevePilier =
      ATable.IdentVersNumero(base.TableDeClasse<TXiRelationElevePilierDeCompetence>(),
                             ARuz.IdentRelationElevePilier, true, AErreur);
  // The level is converted with false where the pupil, the competence and the pupil's pillar use
  // true; ArticleVersRuz keeps the same flags.
  AArticle.NumeroNiveauDAcquisition = ATable.IdentVersNumero(
      base.TableDeClasse<TXiNiveauDAcquisition>(), ARuz.IdentNiveauDAcquisition, false, AErreur);
  AArticle.DateEvaluation = ARuz.DateEvaluation;
  AArticle.Importee = ARuz.Importee;
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  // The ident means nothing without its kind, so both must come from the same stored row.
  AArticle.NumeroIndividu =
      IdentVersNumeroEvaluateur(ATable, ARuz.GenreIndividu, ARuz.IdentIndividu, AErreur);
}

}  // namespace

void TRuzRelationEleveCompetence::RuzVersArticle(const TypeRuzRelationEleveCompetence& ARuz,
                                                 TypeRelationEleveCompetence& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  LireChampsCommunsEleveCompetence(*this, ARuz, AArticle, AErreur);
  AArticle.DateVerrou = ARuz.DateVerrou;
}

// Mirrors the reading above field by field; a field added to one direction must be added to the
// other, or its value is lost on a save and reload.
void TRuzRelationEleveCompetence::ArticleVersRuz(const TypeRelationEleveCompetence& AArticle,
                                                 TypeRuzRelationEleveCompetence& ARuz, uint8_t,
                                                 uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentCompetence = NumeroVersIdent(base.TableDeClasse<TXiCompetence>(),
                                         AArticle.NumeroCompetence, true, AErreur);
  ARuz.IdentRelationElevePilier =
      NumeroVersIdent(base.TableDeClasse<TXiRelationElevePilierDeCompetence>(),
                      AArticle.NumeroRelationElevePilier, true, AErreur);
  ARuz.IdentNiveauDAcquisition = NumeroVersIdent(base.TableDeClasse<TXiNiveauDAcquisition>(),
                                                 AArticle.NumeroNiveauDAcquisition, false, AErreur);
  ARuz.DateEvaluation = AArticle.DateEvaluation;
  ARuz.DateVerrou = AArticle.DateVerrou;
  ARuz.Importee = AArticle.Importee;
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  ARuz.IdentIndividu =
      NumeroVersIdentEvaluateur(*this, AArticle.GenreIndividu, AArticle.NumeroIndividu, AErreur);
}

void TRuzRelationEleveCompetenceCVLAvant22_0_0::RuzVersArticle(
    const TypeRuzRelationEleveCompetenceCVLAvant22_0_0& ARuz, TypeRelationEleveCompetence& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  LireChampsCommunsEleveCompetence(*this, ARuz, AArticle, AErreur);
  // A row assessed at date 45000 is thus read with a lock date of 45000 too.
  AArticle.DateVerrou = ARuz.DateEvaluation;
}

TRuzXi* InstancierTableStockee(const TXiRelationEleveCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationEleveCompetence;
  // Both conditions count: a base of another product at version 21 is read with the current
  // record, DateVerrou included.
  if (ARuzBase.ProduitLu() == PQS_CALVANE &&
      VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzRelationEleveCompetenceCVLAvant22_0_0, X>(APremiereVersion,
                                                                               ANom);
  return ARuzBase.AjouterTable<TRuzRelationEleveCompetence, X>(APremiereVersion, ANom);
}

}  // namespace calvane
