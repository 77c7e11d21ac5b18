#include "schooldata/personnels/TablesMrvPersonnels.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvPersonnels(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvPersonnels(enregistreur);
}

}  // namespace calvane
