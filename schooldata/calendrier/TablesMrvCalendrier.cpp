#include "schooldata/calendrier/TablesMrvCalendrier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvCalendrier(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvCalendrier(enregistreur);
}

}  // namespace calvane
