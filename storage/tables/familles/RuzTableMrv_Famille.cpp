/*
 * Adds the families' table to a stored base, with a first version that depends on the product that
 * base was read from.
 */
#include "storage/tables/familles/RuzTableMrv_Famille.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurFamille::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzFamille, TXiFamille>(premiere, kNomTable);
}

}  // namespace calvane
