#include "storage/tables/eleves/RuzTableMrv_EleveHistorique.h"

#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

TRuzXi* TInstanciateurEleveHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  TypeVersion premiere;
  switch (ARuzBase.ProduitLu()) {
    case PQS_MORVEX:
      premiere = TypeVersion{20, 0, 0, 0};
      break;
    case PQS_ZAV:
      premiere = TypeVersion{16, 0, 0, 0};
      break;
    case PQS_CALVANE:
      premiere = TypeVersion{12, 0, 0, 0};
      break;
    default:
      break;
  }
  return ARuzBase.AjouterTable<TRuzEleveHistorique, TXiEleveHistorique>(premiere, kNomTable);
}

}  // namespace calvane
