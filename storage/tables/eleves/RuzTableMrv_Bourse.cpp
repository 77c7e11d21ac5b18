#include "storage/tables/eleves/RuzTableMrv_Bourse.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

TRuzXi* TInstanciateurBourse::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzBourse, TXiBourse>(TypeVersion{24, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
