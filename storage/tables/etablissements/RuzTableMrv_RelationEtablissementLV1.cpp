#include "storage/tables/etablissements/RuzTableMrv_RelationEtablissementLV1.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurRelationEtablissementLV1::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationEtablissementLV1, TXiRelationEtablissementLV1>(
      premiere, kNomTable);
}

}  // namespace calvane
