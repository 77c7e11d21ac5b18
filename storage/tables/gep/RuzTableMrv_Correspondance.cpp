/*
 * Adds the correspondence table to a stored base, with a first version chosen from the product
 * read: both PQS_MORVEX and PQS_ZAV are listed with 20.0.0.0.
 */
#include "storage/tables/gep/RuzTableMrv_Correspondance.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurCorrespondance::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzCorrespondance, TXiCorrespondance>(premiere, kNomTable);
}

}  // namespace calvane
