#include "storage/tables/eleves/RuzTableMrv_MotifDeSortie.h"

#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

void TRuzMotifDeSortie::RuzVersArticle(const TypeRuzMotifDeSortie& ARuz,
                                       TypeMotifDeSortie& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.LibelleLong = ARuz.LibelleLong;
  AArticle.LibelleCourt = ARuz.LibelleCourt;
  AArticle.CodeSconet = ARuz.CodeSconet;
}

void TRuzMotifDeSortie::ArticleVersRuz(const TypeMotifDeSortie& AArticle,
                                       TypeRuzMotifDeSortie& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.LibelleLong = AArticle.LibelleLong;
  ARuz.LibelleCourt = AArticle.LibelleCourt;
  ARuz.CodeSconet = AArticle.CodeSconet;
}

TRuzXi* TInstanciateurMotifDeSortie::Instancier(TRuzBaseMrv& ARuzBase) {
  const uint8_t produit = ARuzBase.ProduitLu();
  TypeVersion premiere;
  if (produit == PQS_MORVEX)
    premiere = TypeVersion{20, 0, 0, 0};
  else if (produit == PQS_CALVANE)
    premiere = TypeVersion{10, 0, 0, 0};
  return ARuzBase.AjouterTable<TRuzMotifDeSortie, TXiMotifDeSortie>(premiere, kNomTable);
}

}  // namespace calvane
