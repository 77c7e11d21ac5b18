#include "schooldata/historiques/TablesMrvHistoriques.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvHistoriques(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvHistoriques(enregistreur);
}

}  // namespace calvane
