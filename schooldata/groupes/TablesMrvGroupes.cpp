#include "schooldata/groupes/TablesMrvGroupes.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvGroupes(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvGroupes(enregistreur);
}

}  // namespace calvane
