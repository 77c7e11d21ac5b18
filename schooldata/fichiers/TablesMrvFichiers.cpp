#include "schooldata/fichiers/TablesMrvFichiers.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvFichiers(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvFichiers(enregistreur);
}

}  // namespace calvane
