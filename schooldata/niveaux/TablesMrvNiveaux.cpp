#include "schooldata/niveaux/TablesMrvNiveaux.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvNiveaux(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvNiveaux(enregistreur);
}

}  // namespace calvane
