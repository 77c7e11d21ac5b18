#include "schooldata/previsionnel/TablesMrvPrevisionnel.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvPrevisionnel(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvPrevisionnel(enregistreur);
}

}  // namespace calvane
