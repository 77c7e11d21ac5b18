/*
 * Chooses how medical files are read from the version of the base. Below 24 a dedicated reader
 * fills in the missing confidential flag; from 24 the row type itself is stored.
 */
#include "storage/tables/eleves/RuzTableMrv_DossierMedical.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

void TRuzDossierMedicalMrvAvant24::RuzVersArticle(const TypeRuzDossierMedicalMrvAvant24& ARuz,
                                                  TypeDossierMedical& AArticle, uint8_t,
                                                  TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
  // The old record has no such field, so the copy by name cannot supply it.
  AArticle.Confidentiel = false;
}

// The unnamed pointer just selects this overload by type; its value is not read.
TRuzXi* InstancierTableStockee(const TXiDossierMedical*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzDossierMedicalMrvAvant24, TXiDossierMedical>(APremiereVersion,
                                                                                  ANom);
  return ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiDossierMedical>, TXiDossierMedical>(
      APremiereVersion, ANom);
}

}  // namespace calvane
