#include "storage/tables/eleves/RuzTableMrv_Mutuelle.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

TRuzXi* TInstanciateurMutuelle::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzMutuelle, TXiMutuelle>(TypeVersion{22, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
