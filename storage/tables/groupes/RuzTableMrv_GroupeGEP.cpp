/*
 * Attaches the stored GROUPEGEP table to a base, with a first version that depends on the product
 * read.
 */
#include "storage/tables/groupes/RuzTableMrv_GroupeGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurGroupeGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzGroupeGEP, TXiGroupeGEP>(premiere, kNomTable);
}

}  // namespace calvane
