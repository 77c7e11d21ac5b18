/*
 * Registers the medical acts table in a base. The first version that holds it depends on the
 * product the base was read from, so the factory works that version out before adding the table.
 */
#include "storage/tables/eleves/RuzTableMrv_ActeMedical.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurActeMedical::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzActeMedical, TXiActeMedical>(premiere, kNomTable);
}

}  // namespace calvane
