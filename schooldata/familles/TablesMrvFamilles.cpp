#include "schooldata/familles/TablesMrvFamilles.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvFamilles(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvFamilles(enregistreur);
}

}  // namespace calvane
