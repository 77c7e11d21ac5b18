/*
 * Converts pupils' sub-item rows between stored idents and live numbers, and chooses the stored
 * form that fits the base. Both readers call one template for the shared fields, then supply the
 * lock date: the current one from its own field, the older one from the assessment date. The
 * writer fills the current record. The assessor is converted with its kind by shared helpers,
 * apart from the ordinary references.
 */
#include "storage/tables/competences/RuzTableMrv_RelationEleveSousItem.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/competences/IndividuEvaluateur.h"

namespace calvane {

namespace {

// Works on either record, since it uses just the fields both have. DateVerrou is not among them: a
// caller that forgets it leaves the live row with whatever value it held.
template <class TRuz>
void LireChampsCommunsEleveSousItem(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                    TypeRelationEleveSousItem& AArticle, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The conversions are called through ATable, the stored table being read, because this is a free
  // function and not a method.
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroSousItem =
      ATable.IdentVersNumero(base.TableDeClasse<TXiSousItem>(), ARuz.IdentSousItem, true, AErreur);
  AArticle.NumeroRelationElevePilier =
      ATable.IdentVersNumero(base.TableDeClasse<TXiRelationElevePilierDeCompetence>(),
                             ARuz.IdentRelationElevePilier, true, AErreur);
  // False for the level, true for the pupil, the sub-item and the pupil's pillar.
  AArticle.NumeroNiveauDAcquisition = ATable.IdentVersNumero(
      base.TableDeClasse<TXiNiveauDAcquisition>(), ARuz.IdentNiveauDAcquisition, false, AErreur);
  AArticle.Date = ARuz.Date;
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  // The kind decides how the ident is resolved, so it is passed along from the same row.
  AArticle.NumeroIndividu =
      IdentVersNumeroEvaluateur(ATable, ARuz.GenreIndividu, ARuz.IdentIndividu, AErreur);
}

}  // namespace

void TRuzRelationEleveSousItem::RuzVersArticle(const TypeRuzRelationEleveSousItem& ARuz,
                                               TypeRelationEleveSousItem& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  LireChampsCommunsEleveSousItem(*this, ARuz, AArticle, AErreur);
  AArticle.DateVerrou = ARuz.DateVerrou;
}

// Writes both dates separately, so a lock date that differs from the assessment date survives a
// save and reload in the current form.
void TRuzRelationEleveSousItem::ArticleVersRuz(const TypeRelationEleveSousItem& AArticle,
                                               TypeRuzRelationEleveSousItem& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentSousItem =
      NumeroVersIdent(base.TableDeClasse<TXiSousItem>(), AArticle.NumeroSousItem, true, AErreur);
  ARuz.IdentRelationElevePilier =
      NumeroVersIdent(base.TableDeClasse<TXiRelationElevePilierDeCompetence>(),
                      AArticle.NumeroRelationElevePilier, true, AErreur);
  ARuz.IdentNiveauDAcquisition = NumeroVersIdent(base.TableDeClasse<TXiNiveauDAcquisition>(),
                                                 AArticle.NumeroNiveauDAcquisition, false, AErreur);
  ARuz.Date = AArticle.Date;
  ARuz.DateVerrou = AArticle.DateVerrou;
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  // Kind and number are taken from the same live row; the kind stored just above is what reading
  // will need to resolve this ident.
  ARuz.IdentIndividu =
      NumeroVersIdentEvaluateur(*this, AArticle.GenreIndividu, AArticle.NumeroIndividu, AErreur);
}

void TRuzRelationEleveSousItemAvant22::RuzVersArticle(
    const TypeRuzRelationEleveSousItemAvant22& ARuz, TypeRelationEleveSousItem& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  LireChampsCommunsEleveSousItem(*this, ARuz, AArticle, AErreur);
  // With Date at 45000, the live row gets 45000 as both its date and its lock date.
  AArticle.DateVerrou = ARuz.Date;
}

TRuzXi* InstancierTableStockee(const TXiRelationEleveSousItem*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationEleveSousItem;
  // A base of this product at 21 takes the older record, one at 22 the current record; a base of
  // another product takes the current record at any version.
  if (ARuzBase.ProduitLu() == PQS_CALVANE &&
      VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzRelationEleveSousItemAvant22, X>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRelationEleveSousItem, X>(APremiereVersion, ANom);
}

}  // namespace calvane
