#include "schooldata/fichiers/TableMrv_RapportDImport.h"

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRapportDImport::DeclarerReferencements() {
  DeclarerReferencement("NumeroFichierExterne", &FFichiers, false);
}

void EnregistrerTableMrv_RapportDImport(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRapportDImport>([](TBaseXi& ABase) {
    return CreerPossede<TXiRapportDImport>(TableDeBase<TXiFichierExterne>(ABase));
  });
}

}  // namespace calvane
