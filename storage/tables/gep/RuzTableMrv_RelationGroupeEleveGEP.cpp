#include "storage/tables/gep/RuzTableMrv_RelationGroupeEleveGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationGroupeEleveGEP::RuzVersArticle(const TypeRuzRelationGroupeEleveGEP& ARuz,
                                                TypeRelationGroupeEleveGEP& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleveGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEleveGEP"),
                                            ARuz.IdentEleveGEP, true, AErreur);
  AArticle.NumeroGroupeGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiGroupeGEP"),
                                             ARuz.IdentGroupeGEP, true, AErreur);
}

void TRuzRelationGroupeEleveGEP::ArticleVersRuz(const TypeRelationGroupeEleveGEP& AArticle,
                                                TypeRuzRelationGroupeEleveGEP& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleveGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEleveGEP"),
                                       AArticle.NumeroEleveGEP, true, AErreur);
  ARuz.IdentGroupeGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiGroupeGEP"),
                                        AArticle.NumeroGroupeGEP, true, AErreur);
}

TRuzXi* TInstanciateurRelationGroupeEleveGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP>(premiere,
                                                                                      kNomTable);
}

}  // namespace calvane
