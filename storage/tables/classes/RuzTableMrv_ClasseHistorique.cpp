#include "storage/tables/classes/RuzTableMrv_ClasseHistorique.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurClasseHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzClasseHistorique, TXiClasseHistorique>(premiere, kNomTable);
}

}  // namespace calvane
