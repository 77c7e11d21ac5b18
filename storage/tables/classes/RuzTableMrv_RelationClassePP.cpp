#include "storage/tables/classes/RuzTableMrv_RelationClassePP.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

TRuzXi* TInstanciateurRelationClassePP::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationClassePP, TXiRelationClassePP>(TypeVersion{24, 0, 0, 0},
                                                                          kNomTable);
}

}  // namespace calvane
