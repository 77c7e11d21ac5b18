#include "schooldata/orientation/TablesMrvOrientation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvOrientation(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvOrientation(enregistreur);
}

}  // namespace calvane
