#include "storage/tables/eleves/RuzTableMrv_StatutEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzStatutEleve::RuzVersArticle(const TypeRuzStatutEleve& ARuz, TypeStatutEleve& AArticle,
                                     uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.LibelleLong = ARuz.LibelleLong;
  AArticle.LibelleCourt = ARuz.LibelleCourt;
  AArticle.CodeSconet = ARuz.CodeSconet;
}

void TRuzStatutEleve::ArticleVersRuz(const TypeStatutEleve& AArticle, TypeRuzStatutEleve& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.LibelleLong = AArticle.LibelleLong;
  ARuz.LibelleCourt = AArticle.LibelleCourt;
  ARuz.CodeSconet = AArticle.CodeSconet;
}

TRuzXi* TInstanciateurStatutEleve::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzStatutEleve, TXiStatutEleve>(premiere, kNomTable);
}

}  // namespace calvane
