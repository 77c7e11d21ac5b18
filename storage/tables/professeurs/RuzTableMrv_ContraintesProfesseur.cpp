/*
 * Adds the stored table of the teachers' limits to a base, with a first version chosen by the
 * product that ARuzBase reports as read.
 */
#include "storage/tables/professeurs/RuzTableMrv_ContraintesProfesseur.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurContraintesProfesseur::Instancier(TRuzBaseMrv& ARuzBase) {
  // The first version differs by product, hence a list instead of one constant: 20 for PQS_MORVEX,
  // 16 for PQS_ZAV and 12 for PQS_CALVANE.
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzContraintesProfesseur, TXiContraintesProfesseur>(premiere,
                                                                                    kNomTable);
}

}  // namespace calvane
