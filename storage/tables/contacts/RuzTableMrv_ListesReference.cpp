#include "storage/tables/contacts/RuzTableMrv_ListesReference.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurCompagnieAssurance::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzCompagnieAssurance, TXiCompagnieAssurance>(
      TypeVersion{20, 0, 0, 0}, kNomTable);
}

TRuzXi* TInstanciateurCommentaireOrientation::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzCommentaireOrientation, TXiCommentaireOrientation>(
      TypeVersion{21, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
