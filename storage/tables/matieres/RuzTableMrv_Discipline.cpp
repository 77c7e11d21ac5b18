#include "storage/tables/matieres/RuzTableMrv_Discipline.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurDisciplineGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzDisciplineGEP, TXiDisciplineGEP>(premiere, kNomTable);
}

TRuzXi* TInstanciateurDiscipline::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{9, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzDiscipline, TXiDiscipline>(premiere, kNomTable);
}

}  // namespace calvane
