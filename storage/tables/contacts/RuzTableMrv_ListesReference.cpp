#include "storage/tables/contacts/RuzTableMrv_ListesReference.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzXi* TInstanciateurDepartement::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{16, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzDepartement, TXiDepartement>(premiere, kNomTable);
}

TRuzXi* TInstanciateurDomaineProfessionnel::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzDomaineProfessionnel, TXiDomaineProfessionnel>(premiere,
                                                                                  kNomTable);
}

TRuzXi* TInstanciateurCompagnieAssurance::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzCompagnieAssurance, TXiCompagnieAssurance>(
      TypeVersion{20, 0, 0, 0}, kNomTable);
}

TRuzXi* TInstanciateurCommentaireOrientation::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzCommentaireOrientation, TXiCommentaireOrientation>(
      TypeVersion{21, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
