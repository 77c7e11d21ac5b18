#include "storage/tables/eleves/RuzTableMrv_RaisonNonCotisationMutuelle.h"

namespace calvane {

TRuzXi* TInstanciateurRaisonNonCotisationMutuelle::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRaisonNonCotisationMutuelle, TXiRaisonNonCotisationMutuelle>(
      TypeVersion{22, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
