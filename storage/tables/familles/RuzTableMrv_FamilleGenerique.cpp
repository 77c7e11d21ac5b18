#include "storage/tables/familles/RuzTableMrv_FamilleGenerique.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurFamilleGenerique::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzFamilleGenerique, TXiFamilleGenerique>(premiere, kNomTable);
}

}  // namespace calvane
