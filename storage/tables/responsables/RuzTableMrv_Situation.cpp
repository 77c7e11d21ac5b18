#include "storage/tables/responsables/RuzTableMrv_Situation.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSituation::RuzVersArticle(const TypeRuzSituation& ARuz, TypeSituation& AArticle, uint8_t,
                                   TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.LibelleLong = ARuz.LibelleLong;
  AArticle.LibelleCourt = ARuz.LibelleCourt;
  AArticle.CodeSconet = ARuz.CodeSconet;
}

void TRuzSituation::ArticleVersRuz(const TypeSituation& AArticle, TypeRuzSituation& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.LibelleLong = AArticle.LibelleLong;
  ARuz.LibelleCourt = AArticle.LibelleCourt;
  ARuz.CodeSconet = AArticle.CodeSconet;
}

TRuzXi* TInstanciateurSituation::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzSituation, TXiSituation>(premiere, kNomTable);
}

}  // namespace calvane
