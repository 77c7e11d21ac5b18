#include "storage/tables/etablissements/RuzTableMrv_AHE.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurAHE::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzAHE, TXiAHE>(premiere, kNomTable);
}

}  // namespace calvane
