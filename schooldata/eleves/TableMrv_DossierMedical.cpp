#include "schooldata/eleves/TableMrv_DossierMedical.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_DossierMedical(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDossierMedical>();
}

}  // namespace calvane
