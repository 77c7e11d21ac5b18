#include "schooldata/responsables/TablesMrvResponsables.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvResponsables(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvResponsables(enregistreur);
}

}  // namespace calvane
