#include "storage/tables/annee/RuzTableMrv_AnneePrecedente.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

TRuzXi* TInstanciateurAnneePrecedente::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzAnneePrecedente, TXiAnneePrecedente>(TypeVersion{20, 0, 0, 0},
                                                                        kNomTable);
}

}  // namespace calvane
