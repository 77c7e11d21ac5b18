/*
 * Adds the stored table of class and subject links to a base that is being opened.
 */
#include "storage/tables/classes/RuzTableMrv_RelationClasseMatiere.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurRelationClasseMatiere::Instancier(TRuzBaseMrv& ARuzBase) {
  // The first version holding this table is looked up by the product that wrote the base; both
  // products listed give 20.0.0.0.
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationClasseMatiere, TXiRelationClasseMatiere>(premiere,
                                                                                    kNomTable);
}

}  // namespace calvane
