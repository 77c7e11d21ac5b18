/*
 * Adds the stored table of the teachers' base generations to a base, giving it first version 20
 * for both products listed, PQS_MORVEX and PQS_ZAV.
 */
#include "storage/tables/professeurs/RuzTableMrv_BasesProfesseurs.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurBasesProfesseurs::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(), {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzBasesProfesseurs, TXiBasesProfesseurs>(premiere, kNomTable);
}

}  // namespace calvane
