/*
 * Converts the pupils' bonus rows between the stored record and the in-memory row, one method per
 * direction. The record points to the pupil and to the service's period by Ident, the row by
 * Numero, so both links go through a lookup in their target table, while Ident and Bonus are
 * copied unchanged. A field handled in one direction needs its mirror in the other, or its value
 * is lost.
 */
#include "storage/tables/notation/RuzTableMrv_RelationEleveService.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationEleveService::RuzVersArticle(const TypeRuzRelationEleveService& ARuz,
                                              TypeRelationEleveService& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  // The link is named differently on the two sides, but both names lead to the same table,
  // TXiRelationPeriodeNotationService.
  AArticle.NumeroRelationPeriodeNotationService =
      IdentVersNumero(base.TableDeClasse<TXiRelationPeriodeNotationService>(),
                      ARuz.IdentRelationPeriodeService, true, AErreur);
  AArticle.Bonus = ARuz.Bonus;
}

void TRuzRelationEleveService::ArticleVersRuz(const TypeRelationEleveService& AArticle,
                                              TypeRuzRelationEleveService& ARuz, uint8_t, uint32_t,
                                              TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentRelationPeriodeService =
      NumeroVersIdent(base.TableDeClasse<TXiRelationPeriodeNotationService>(),
                      AArticle.NumeroRelationPeriodeNotationService, true, AErreur);
  ARuz.Bonus = AArticle.Bonus;
}

}  // namespace calvane
