/*
 * Adds the stored table of week selections to a base. The first version is looked up by product,
 * with a single entry: 22 for PQS_MORVEX.
 */
#include "storage/tables/calendrier/RuzTableMrv_PreselectionSemaine.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurPreselectionSemaine::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{22, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzPreselectionSemaine, TXiPreselectionSemaine>(premiere,
                                                                                kNomTable);
}

}  // namespace calvane
