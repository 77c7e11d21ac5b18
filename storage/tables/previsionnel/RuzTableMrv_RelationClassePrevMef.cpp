/*
 * Translates the link between a forecast class and a MEF, with its headcount, to and from the
 * stored form. Both ends are required references resolved through the base's tables, while
 * Effectif is a plain number copied unchanged.
 */
#include "storage/tables/previsionnel/RuzTableMrv_RelationClassePrevMef.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationClassePrevMef::RuzVersArticle(const TypeRuzRelationClassePrevMef& ARuz,
                                               TypeRelationClassePrevMEF& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClassePrev = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiClassePrev>(),
                                              ARuz.IdentClassePrev, true, AErreur);
  AArticle.NumeroMEF =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMEF>(), ARuz.IdentMef, true, AErreur);
  AArticle.Effectif = ARuz.Effectif;
}

void TRuzRelationClassePrevMef::ArticleVersRuz(const TypeRelationClassePrevMEF& AArticle,
                                               TypeRuzRelationClassePrevMef& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  // The number locates the row in the in-memory table, whereas the stored form refers to it by
  // Ident. The number must therefore be translated and not copied, just as RuzVersArticle
  // translates the other way.
  ARuz.IdentClassePrev = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiClassePrev>(),
                                         AArticle.NumeroClassePrev, true, AErreur);
  ARuz.IdentMef =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiMEF>(), AArticle.NumeroMEF, true, AErreur);
  ARuz.Effectif = AArticle.Effectif;
}

}  // namespace calvane
