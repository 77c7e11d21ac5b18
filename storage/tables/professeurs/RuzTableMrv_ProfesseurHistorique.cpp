#include "storage/tables/professeurs/RuzTableMrv_ProfesseurHistorique.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurProfesseurHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzProfesseurHistorique, TXiProfesseurHistorique>(premiere,
                                                                                  kNomTable);
}

}  // namespace calvane
