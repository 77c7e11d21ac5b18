/*
 * Adds the stored table of the group-pupil relation to a base, under a first version chosen by the
 * product that was read.
 */
#include "storage/tables/gep/RuzTableMrv_RelationGroupeEleveGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurRelationGroupeEleveGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP>(premiere,
                                                                                      kNomTable);
}

}  // namespace calvane
