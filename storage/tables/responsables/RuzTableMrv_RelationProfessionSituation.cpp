#include "storage/tables/responsables/RuzTableMrv_RelationProfessionSituation.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurRelationProfessionSituation::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationProfessionSituation, TXiRelationProfessionSituation>(
      premiere, kNomTable);
}

}  // namespace calvane
