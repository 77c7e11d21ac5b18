#include "storage/tables/etablissements/RuzTableMrv_AHE.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzAHE::RuzVersArticle(const TypeRuzAHE& ARuz, TypeAHE& AArticle, uint8_t, TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzAHE::ArticleVersRuz(const TypeAHE& AArticle, TypeRuzAHE& ARuz, uint8_t, uint32_t,
                             TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

TRuzXi* TInstanciateurAHE::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzAHE, TXiAHE>(premiere, kNomTable);
}

}  // namespace calvane
