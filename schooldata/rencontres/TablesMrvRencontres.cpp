#include "schooldata/rencontres/TablesMrvRencontres.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvRencontres(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvRencontres(enregistreur);
}

}  // namespace calvane
