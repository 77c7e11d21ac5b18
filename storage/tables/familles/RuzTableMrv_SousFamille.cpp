#include "storage/tables/familles/RuzTableMrv_SousFamille.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSousFamille::RuzVersArticle(const TypeRuzSousFamille& ARuz, TypeSousFamille& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.NumeroFamille = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiFamille"),
                                           ARuz.IdentFamille, true, AErreur);
}

void TRuzSousFamille::ArticleVersRuz(const TypeSousFamille& AArticle, TypeRuzSousFamille& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentFamille = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiFamille"),
                                      AArticle.NumeroFamille, true, AErreur);
}

TRuzXi* TInstanciateurSousFamille::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{9, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzSousFamille, TXiSousFamille>(premiere, kNomTable);
}

}  // namespace calvane
