/*
 * Enters the pupil statuses' table class in the catalogue of stored tables.
 */
#include "schooldata/eleves/TableMrv_StatutEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_StatutEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiStatutEleve>();
}

}  // namespace calvane
