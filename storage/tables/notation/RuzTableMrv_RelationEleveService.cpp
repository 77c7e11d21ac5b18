#include "storage/tables/notation/RuzTableMrv_RelationEleveService.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationEleveService::RuzVersArticle(const TypeRuzRelationEleveService& ARuz,
                                              TypeRelationEleveService& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroRelationPeriodeNotationService =
      IdentVersNumero(base.TableParNomClasse("TXiRelationPeriodeNotationService"),
                      ARuz.IdentRelationPeriodeService, true, AErreur);
  AArticle.Bonus = ARuz.Bonus;
}

void TRuzRelationEleveService::ArticleVersRuz(const TypeRelationEleveService& AArticle,
                                              TypeRuzRelationEleveService& ARuz, uint8_t, uint32_t,
                                              TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentRelationPeriodeService =
      NumeroVersIdent(base.TableParNomClasse("TXiRelationPeriodeNotationService"),
                      AArticle.NumeroRelationPeriodeNotationService, true, AErreur);
  ARuz.Bonus = AArticle.Bonus;
}

}  // namespace calvane
