#include "storage/tables/matieres/RuzTableMrv_SousMatiere.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurSousMatiere::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzSousMatiere, TXiSousMatiere>(
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{20, 0, 0, 0}}}),
      kNomTable);
}

}  // namespace calvane
