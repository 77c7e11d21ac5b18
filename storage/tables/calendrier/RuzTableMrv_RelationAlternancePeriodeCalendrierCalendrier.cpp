/*
 * Translates a relation between its working form, which points to other tables by row number, and
 * its stored form, which points to them by ident. The two methods mirror each other field by
 * field, so a field added to one needs its counterpart in the other.
 */
#include "storage/tables/calendrier/RuzTableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"

namespace calvane {

void TRuzRelationAlternancePeriodeCalendrierCalendrier::RuzVersArticle(
    const TypeRuzRelationAlternancePeriodeCalendrierCalendrier& ARuz,
    TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  // The alternance and the period are mandatory (true), since the relation exists to join them;
  // AErreur is passed along for a reference that cannot be resolved.
  AArticle.NumeroAlternance = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiAlternance>(),
                                              ARuz.IdentAlternance, true, AErreur);
  AArticle.NumeroPeriodeCalendrier = IdentVersNumero(
      RuzBaseMrv().TableDeClasse<TXiPeriodeCalendrier>(), ARuz.IdentPeriode, true, AErreur);
  // The calendar is optional (false): a relation may hold for all calendars instead of one.
  AArticle.NumeroCalendrier = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiCalendrier>(),
                                              ARuz.IdentCalendrier, false, AErreur);
}

void TRuzRelationAlternancePeriodeCalendrierCalendrier::ArticleVersRuz(
    const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle,
    TypeRuzRelationAlternancePeriodeCalendrierCalendrier& ARuz, uint8_t, uint32_t,
    TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  // The flags match those used on reading, so that both directions agree on which references may
  // be missing.
  ARuz.IdentAlternance = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiAlternance>(),
                                         AArticle.NumeroAlternance, true, AErreur);
  ARuz.IdentPeriode = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiPeriodeCalendrier>(),
                                      AArticle.NumeroPeriodeCalendrier, true, AErreur);
  ARuz.IdentCalendrier = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiCalendrier>(),
                                         AArticle.NumeroCalendrier, false, AErreur);
}

}  // namespace calvane
