#include "storage/tables/eleves/RuzTableMrv_Provenance.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzProvenance::RuzVersArticle(const TypeRuzProvenance& ARuz, TypeProvenance& AArticle,
                                    uint8_t, TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzProvenance::ArticleVersRuz(const TypeProvenance& AArticle, TypeRuzProvenance& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

TRuzXi* TInstanciateurProvenance::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzProvenance, TXiProvenance>(premiere, kNomTable);
}

}  // namespace calvane
