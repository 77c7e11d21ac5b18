#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"

#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiItemLivretScolaire::TXiItemLivretScolaire(TXiEnseignementLivretScolaire& AEnseignements)
    : FEnseignements(AEnseignements) {
  FIndexEnseignementRang = CreerIndex(true, {"NumeroEnseignementLivretScolaire", "RangAffichage"});
}

void TXiItemLivretScolaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroEnseignementLivretScolaire", &FEnseignements, false);
}

void EnregistrerTableMrv_ItemLivretScolaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiItemLivretScolaire>([](TBaseXi& ABase) {
    return CreerPossede<TXiItemLivretScolaire>(TableDeBase<TXiEnseignementLivretScolaire>(ABase));
  });
}

}  // namespace calvane
