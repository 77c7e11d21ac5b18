#include "schooldata/annee/TablesMrvAnnee.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvAnnee(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvAnnee(enregistreur);
}

}  // namespace calvane
