#include "storage/tables/eleves/RuzTableMrv_MotifDeSortie.h"

#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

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
