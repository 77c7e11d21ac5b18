#include "storage/tables/viescolaire/RuzTableMrv_ControleDemiPension.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzControleDemiPension::RuzVersArticle(const TypeRuzControleDemiPension& ARuz,
                                             TypeControleDemiPension& AArticle, uint8_t,
                                             TRef<IErreur>&) {
  AArticle = ARuz;
}

void TRuzControleDemiPension::ArticleVersRuz(const TypeControleDemiPension& AArticle,
                                             TypeRuzControleDemiPension& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>&) {
  ARuz = AArticle;
}

TRuzXi* TInstanciateurControleDemiPension::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzControleDemiPension, TXiControleDemiPension>(premiere,
                                                                                kNomTable);
}

}  // namespace calvane
