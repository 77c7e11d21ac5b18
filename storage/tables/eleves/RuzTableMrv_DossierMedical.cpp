#include "storage/tables/eleves/RuzTableMrv_DossierMedical.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzDossierMedicalMrvAvant24::RuzVersArticle(const TypeRuzDossierMedicalMrvAvant24& ARuz,
                                                  TypeDossierMedical& AArticle, uint8_t,
                                                  TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.Confidentiel = false;
}

TRuzXi* TInstanciateurDossierMedical::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzDossierMedicalMrvAvant24, TXiDossierMedical>(premiere,
                                                                                  kNomTable);
  return ARuzBase.AjouterTable<TRuzDossierMedical, TXiDossierMedical>(premiere, kNomTable);
}

}  // namespace calvane
