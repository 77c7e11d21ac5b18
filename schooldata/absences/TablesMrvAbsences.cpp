#include "schooldata/absences/TablesMrvAbsences.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvAbsences(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvAbsences(enregistreur);
}

}  // namespace calvane
