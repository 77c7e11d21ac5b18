#include "storage/tables/familles/RuzTableMrv_SousFamille.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurSousFamille::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{9, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzSousFamille, TXiSousFamille>(premiere, kNomTable);
}

}  // namespace calvane
