#include "storage/tables/classes/RuzTableMrv_RelationClasseMatiere.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationClasseMatiere::RuzVersArticle(const TypeRuzRelationClasseMatiere& ARuz,
                                               TypeRelationClasseMatiere& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClasse =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiClasse"), ARuz.IdentClasse, true, AErreur);
  AArticle.NumeroMatiere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                           ARuz.IdentMatiere, true, AErreur);
  AArticle.Poids = ARuz.Poids;
}

void TRuzRelationClasseMatiere::ArticleVersRuz(const TypeRelationClasseMatiere& AArticle,
                                               TypeRuzRelationClasseMatiere& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentClasse = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiClasse"),
                                     AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentMatiere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                      AArticle.NumeroMatiere, true, AErreur);
  ARuz.Poids = AArticle.Poids;
}

TRuzXi* TInstanciateurRelationClasseMatiere::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationClasseMatiere, TXiRelationClasseMatiere>(premiere,
                                                                                    kNomTable);
}

}  // namespace calvane
