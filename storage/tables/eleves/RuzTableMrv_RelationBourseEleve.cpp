#include "storage/tables/eleves/RuzTableMrv_RelationBourseEleve.h"

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"

namespace calvane {

TRuzXi* TInstanciateurRelationBourseEleveGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationBourseEleveGEP, TXiRelationBourseEleveGEP>(
      TypeVersion{24, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
