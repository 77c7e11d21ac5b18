#include "schooldata/courriers/TablesMrvCourriers.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvCourriers(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvCourriers(enregistreur);
}

}  // namespace calvane
