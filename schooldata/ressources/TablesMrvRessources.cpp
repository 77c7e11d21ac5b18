#include "schooldata/ressources/TablesMrvRessources.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvRessources(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvRessources(enregistreur);
}

}  // namespace calvane
