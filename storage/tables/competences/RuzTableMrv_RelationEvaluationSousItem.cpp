/*
 * Converts the rows linking an evaluation to what it assesses between the stored form, which
 * refers to other tables by ident, and the in-memory article, which refers to them by number. Both
 * directions resolve the evaluation through ConvertirEvaluation, since its table depends on the
 * row's kind. The current and older row layouts share one template for the fields they have in
 * common, and InstancierTableStockee picks the layout from the version of the base. The steps
 * report through the one AErreur the caller passes in.
 */
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationSousItem.h"

#include <span>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSEvaluationInexistante{
    "RuzTableMrv_RelationEvaluationSousItem_SEvaluationInexistante", 96902,
    "Evaluation inexistante"};

// Translates ident to number when ALecture is true and number to ident when it is false. The kind
// chooses the table, so AValeur has meaning only together with the AGenre of the same row.
uint32_t ConvertirEvaluation(const TRuzXiMrv& ATable, bool ALecture, uint8_t AGenre,
                             uint32_t AValeur, TRef<IErreur>& AErreur) {
  // Relies on tGE_EvaluationHistorique being the highest valid kind. A kind one above it reports
  // the error and gives 0 whatever AValeur holds, before any table is looked up.
  if (AGenre > tGE_EvaluationHistorique) {
    AjouterErreurGenreConversion(ALecture, ATable.GetXi(), ChaineRessource(kSEvaluationInexistante),
                                 AErreur);
    return 0;
  }
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  // Past the check above, anything but tGE_Evaluation goes to the historical table, and so would a
  // new kind added below the limit unless this choice is extended.
  TXiClientServeur_* table = AGenre == tGE_Evaluation
                                 ? base.TableDeClasse<TXiEvaluation>()
                                 : base.TableDeClasse<TXiEvaluationHistorique>();
  return ALecture ? ATable.IdentVersNumero(table, AValeur, true, AErreur)
                  : ATable.NumeroVersIdent(table, AValeur, true, AErreur);
}

// Serves both row layouts because it reads only fields that both have; the pillar element is left
// to the callers.
template <class TRuz>
void LireChampsCommunsEvaluationSousItem(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                         TypeRelationEvaluationSousItem& AArticle,
                                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The kind is copied even when it is out of range; only the evaluation number then becomes 0.
  AArticle.GenreEvaluation = ARuz.GenreEvaluation;
  AArticle.NumeroEvaluation =
      ConvertirEvaluation(ATable, true, ARuz.GenreEvaluation, ARuz.IdentEvaluation, AErreur);
  AArticle.NumeroSousItem =
      ATable.IdentVersNumero(base.TableDeClasse<TXiSousItem>(), ARuz.IdentSousItem, false, AErreur);
  AArticle.NumeroCompetence = ATable.IdentVersNumero(base.TableDeClasse<TXiCompetence>(),
                                                     ARuz.IdentCompetence, false, AErreur);
}

}  // namespace

void TRuzRelationEvaluationSousItem::RuzVersArticle(const TypeRuzRelationEvaluationSousItem& ARuz,
                                                    TypeRelationEvaluationSousItem& AArticle,
                                                    uint8_t, TRef<IErreur>& AErreur) {
  LireChampsCommunsEvaluationSousItem(*this, ARuz, AArticle, AErreur);
  AArticle.NumeroElementPilierDeCompetence =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiElementPilierDeCompetence>(),
                      ARuz.IdentElementPilierDeCompetence, false, AErreur);
}

void TRuzRelationEvaluationSousItem::ArticleVersRuz(const TypeRelationEvaluationSousItem& AArticle,
                                                    TypeRuzRelationEvaluationSousItem& ARuz,
                                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreEvaluation = AArticle.GenreEvaluation;
  // The kind passed here is the one just written to the row, which keeps the ident paired with the
  // kind needed to resolve it on reading.
  ARuz.IdentEvaluation = ConvertirEvaluation(*this, false, AArticle.GenreEvaluation,
                                             AArticle.NumeroEvaluation, AErreur);
  ARuz.IdentSousItem =
      NumeroVersIdent(base.TableDeClasse<TXiSousItem>(), AArticle.NumeroSousItem, false, AErreur);
  ARuz.IdentCompetence = NumeroVersIdent(base.TableDeClasse<TXiCompetence>(),
                                         AArticle.NumeroCompetence, false, AErreur);
  ARuz.IdentElementPilierDeCompetence =
      NumeroVersIdent(base.TableDeClasse<TXiElementPilierDeCompetence>(),
                      AArticle.NumeroElementPilierDeCompetence, false, AErreur);
}

void TRuzRelationEvaluationSousItemAvant2405::RuzVersArticle(
    const TypeRuzRelationEvaluationSousItemAvant2405& ARuz,
    TypeRelationEvaluationSousItem& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  LireChampsCommunsEvaluationSousItem(*this, ARuz, AArticle, AErreur);
  // The older row has no such field, so the number is set here rather than left at whatever
  // AArticle held.
  AArticle.NumeroElementPilierDeCompetence = 0;
}

TRuzXi* InstancierTableStockee(const TXiRelationEvaluationSousItem*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationEvaluationSousItem;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 5, 0}))
    return ARuzBase.AjouterTable<TRuzRelationEvaluationSousItemAvant2405, X>(APremiereVersion,
                                                                             ANom);
  return ARuzBase.AjouterTable<TRuzRelationEvaluationSousItem, X>(APremiereVersion, ANom);
}

void EnregistrerRuzTableMrv_RelationEvaluationSousItem() {
  // The span covers the single constant, which has static storage and so outlives this call.
  DeclarerChainesRessources(std::span(&kSEvaluationInexistante, 1));
}

}  // namespace calvane
