#include "storage/tables/rencontres/RuzTableMrv_RelationClasseSessionRencontre.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurRelationClasseSessionRencontre::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase
      .AjouterTable<TRuzRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre>(
          premiere, kNomTable);
}

}  // namespace calvane
