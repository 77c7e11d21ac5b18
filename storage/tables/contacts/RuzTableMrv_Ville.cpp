#include "storage/tables/contacts/RuzTableMrv_Ville.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurVille::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzVille, TXiVille>(premiere, kNomTable);
}

}  // namespace calvane
