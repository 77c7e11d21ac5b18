/*
 * Adds the stored calendar table to a base, with a first version that depends on the product the
 * base was read from: 20 for PQS_MORVEX, 12 for PQS_CALVANE.
 */
#include "storage/tables/calendrier/RuzTableMrv_Calendrier.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurCalendrier::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzCalendrier, TXiCalendrier>(
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}}),
      kNomTable);
}

}  // namespace calvane
