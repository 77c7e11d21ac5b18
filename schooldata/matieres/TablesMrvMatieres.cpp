#include "schooldata/matieres/TablesMrvMatieres.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvMatieres(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvMatieres(enregistreur);
}

}  // namespace calvane
