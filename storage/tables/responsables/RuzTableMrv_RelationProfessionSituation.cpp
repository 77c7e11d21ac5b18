#include "storage/tables/responsables/RuzTableMrv_RelationProfessionSituation.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationProfessionSituation::RuzVersArticle(const TypeRuzRelationProfessionSituation& ARuz,
                                                     TypeRelationProfessionSituation& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfession = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfession"),
                                              ARuz.IdentProfession, true, AErreur);
  AArticle.NumeroSituation = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiSituation"),
                                             ARuz.IdentSituation, true, AErreur);
}

void TRuzRelationProfessionSituation::ArticleVersRuz(
    const TypeRelationProfessionSituation& AArticle, TypeRuzRelationProfessionSituation& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfession = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfession"),
                                         AArticle.NumeroProfession, true, AErreur);
  ARuz.IdentSituation = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiSituation"),
                                        AArticle.NumeroSituation, true, AErreur);
}

TRuzXi* TInstanciateurRelationProfessionSituation::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationProfessionSituation, TXiRelationProfessionSituation>(
      premiere, kNomTable);
}

}  // namespace calvane
