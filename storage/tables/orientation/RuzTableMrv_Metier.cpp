#include "storage/tables/orientation/RuzTableMrv_Metier.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

TRuzXi* TInstanciateurMetier::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzMetier, TXiMetier>(TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
