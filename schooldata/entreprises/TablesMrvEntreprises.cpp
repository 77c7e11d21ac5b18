#include "schooldata/entreprises/TablesMrvEntreprises.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvEntreprises(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvEntreprises(enregistreur);
}

}  // namespace calvane
