#include "schooldata/statistiques/TablesMrvStatistiques.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvStatistiques(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvStatistiques(enregistreur);
}

}  // namespace calvane
