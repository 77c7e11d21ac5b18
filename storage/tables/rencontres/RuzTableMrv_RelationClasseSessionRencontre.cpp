#include "storage/tables/rencontres/RuzTableMrv_RelationClasseSessionRencontre.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationClasseSessionRencontre::RuzVersArticle(
    const TypeRuzRelationClasseSessionRencontre& ARuz, TypeRelationClasseSessionRencontre& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClasse =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiClasse"), ARuz.IdentClasse, true, AErreur);
  AArticle.NumeroSession = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiSessionRencontre"),
                                           ARuz.IdentSession, true, AErreur);
}

void TRuzRelationClasseSessionRencontre::ArticleVersRuz(
    const TypeRelationClasseSessionRencontre& AArticle, TypeRuzRelationClasseSessionRencontre& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentClasse = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiClasse"),
                                     AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentSession = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiSessionRencontre"),
                                      AArticle.NumeroSession, true, AErreur);
}

TRuzXi* TInstanciateurRelationClasseSessionRencontre::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase
      .AjouterTable<TRuzRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre>(
          premiere, kNomTable);
}

}  // namespace calvane
