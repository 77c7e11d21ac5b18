#include "storage/tables/stages/RuzTableMrv_DatesStages.h"

#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"

namespace calvane {

TRuzXi* TInstanciateurDatesStage::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzDatesStage, TXiDatesStage>(TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
