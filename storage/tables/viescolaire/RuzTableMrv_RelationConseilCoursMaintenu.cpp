#include "storage/tables/viescolaire/RuzTableMrv_RelationConseilCoursMaintenu.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"

namespace calvane {

TRuzXi* TInstanciateurRelationConseilCoursMaintenu::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere{24, 0, 0, 0};
  return ARuzBase.AjouterTable<TRuzRelationConseilCoursMaintenu, TXiRelationConseilCoursMaintenu>(
      premiere, kNomTable);
}

}  // namespace calvane
