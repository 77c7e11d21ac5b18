#include "schooldata/cahierdetexte/TablesMrvCahierDeTexte.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvCahierDeTexte(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvCahierDeTexte(enregistreur);
}

}  // namespace calvane
