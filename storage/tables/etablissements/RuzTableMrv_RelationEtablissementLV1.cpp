#include "storage/tables/etablissements/RuzTableMrv_RelationEtablissementLV1.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationEtablissementLV1::RuzVersArticle(const TypeRuzRelationEtablissementLV1& ARuz,
                                                  TypeRelationEtablissementLV1& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEtablissement = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                                 ARuz.IdentEtablissement, true, AErreur);
  AArticle.NumeroLV1 =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiLV1"), ARuz.IdentLV1, true, AErreur);
}

void TRuzRelationEtablissementLV1::ArticleVersRuz(const TypeRelationEtablissementLV1& AArticle,
                                                  TypeRuzRelationEtablissementLV1& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEtablissement = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                            AArticle.NumeroEtablissement, true, AErreur);
  ARuz.IdentLV1 =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiLV1"), AArticle.NumeroLV1, true, AErreur);
}

TRuzXi* TInstanciateurRelationEtablissementLV1::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationEtablissementLV1, TXiRelationEtablissementLV1>(
      premiere, kNomTable);
}

}  // namespace calvane
