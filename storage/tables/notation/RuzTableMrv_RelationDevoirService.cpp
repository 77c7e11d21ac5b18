#include "storage/tables/notation/RuzTableMrv_RelationDevoirService.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationDevoirService::RuzVersArticle(const TypeRuzRelationDevoirService& ARuz,
                                               TypeRelationDevoirService& AArticle, uint8_t AMode,
                                               TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  TXiClientServeur_* periodes = base.TableDeClasse<TXiPeriodeNotation>();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDevoir =
      IdentVersNumero(base.TableDeClasse<TXiDevoir>(), ARuz.IdentDevoir, true, AErreur);
  AArticle.NumeroService =
      IdentVersNumero(base.TableDeClasse<TXiService>(), ARuz.IdentService, true, AErreur);
  AArticle.NumeroPeriodeNotationPrincipale =
      IdentVersNumero(periodes, ARuz.IdentPeriodePrincipale, true, AErreur);
  AArticle.NumeroPeriodeNotationSecondaire =
      IdentVersNumero(periodes, ARuz.IdentPeriodeSecondaire, false, AErreur);
}

void TRuzRelationDevoirService::ArticleVersRuz(const TypeRelationDevoirService& AArticle,
                                               TypeRuzRelationDevoirService& ARuz, uint8_t AMode,
                                               uint32_t, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  TXiClientServeur_* periodes = base.TableDeClasse<TXiPeriodeNotation>();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentDevoir =
      NumeroVersIdent(base.TableDeClasse<TXiDevoir>(), AArticle.NumeroDevoir, true, AErreur);
  ARuz.IdentService =
      NumeroVersIdent(base.TableDeClasse<TXiService>(), AArticle.NumeroService, true, AErreur);
  ARuz.IdentPeriodePrincipale =
      NumeroVersIdent(periodes, AArticle.NumeroPeriodeNotationPrincipale, true, AErreur);
  ARuz.IdentPeriodeSecondaire =
      NumeroVersIdent(periodes, AArticle.NumeroPeriodeNotationSecondaire, false, AErreur);
}

}  // namespace calvane
