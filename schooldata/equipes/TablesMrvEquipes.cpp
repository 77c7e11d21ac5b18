#include "schooldata/equipes/TablesMrvEquipes.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvEquipes(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvEquipes(enregistreur);
}

}  // namespace calvane
