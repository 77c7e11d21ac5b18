#include "storage/tables/familles/RuzTableMrv_Famille.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzFamille::RuzVersArticle(const TypeRuzFamille& ARuz, TypeFamille& AArticle, uint8_t,
                                 TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.GenresFamille = ARuz.GenresFamille;
}

void TRuzFamille::ArticleVersRuz(const TypeFamille& AArticle, TypeRuzFamille& ARuz, uint8_t,
                                 uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.GenresFamille = AArticle.GenresFamille;
}

TRuzXi* TInstanciateurFamille::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzFamille, TXiFamille>(premiere, kNomTable);
}

}  // namespace calvane
