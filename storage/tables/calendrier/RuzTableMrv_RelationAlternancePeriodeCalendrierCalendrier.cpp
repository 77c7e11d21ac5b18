#include "storage/tables/calendrier/RuzTableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace calvane {

void TRuzRelationAlternancePeriodeCalendrierCalendrier::RuzVersArticle(
    const TypeRuzRelationAlternancePeriodeCalendrierCalendrier& ARuz,
    TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.NumeroAlternance = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiAlternance"),
                                              ARuz.IdentAlternance, true, AErreur);
  AArticle.NumeroPeriodeCalendrier = IdentVersNumero(
      RuzBaseMrv().TableParNomClasse("TXiPeriodeCalendrier"), ARuz.IdentPeriode, true, AErreur);
  AArticle.NumeroCalendrier = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCalendrier"),
                                              ARuz.IdentCalendrier, false, AErreur);
}

void TRuzRelationAlternancePeriodeCalendrierCalendrier::ArticleVersRuz(
    const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle,
    TypeRuzRelationAlternancePeriodeCalendrierCalendrier& ARuz, uint8_t, uint32_t,
    TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.IdentAlternance = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiAlternance"),
                                         AArticle.NumeroAlternance, true, AErreur);
  ARuz.IdentPeriode = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiPeriodeCalendrier"),
                                      AArticle.NumeroPeriodeCalendrier, true, AErreur);
  ARuz.IdentCalendrier = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCalendrier"),
                                         AArticle.NumeroCalendrier, false, AErreur);
}

}  // namespace calvane
