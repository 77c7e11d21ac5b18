#include "storage/tables/dep/RuzTableMrv_DemiJourneeFermeeDEP.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

TRuzXi* TInstanciateurDemiJourneeFermeeDEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = TypeVersion{24, 0, 0, 0};
  return ARuzBase.AjouterTable<TRuzDemiJourneeFermeeDEP, TXiDemiJourneeFermeeDEP>(premiere,
                                                                                  kNomTable);
}

}  // namespace calvane
