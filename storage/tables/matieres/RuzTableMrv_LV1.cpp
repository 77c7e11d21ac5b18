#include "storage/tables/matieres/RuzTableMrv_LV1.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurLV1::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{16, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzLV1, TXiLV1>(premiere, kNomTable);
}

}  // namespace calvane
