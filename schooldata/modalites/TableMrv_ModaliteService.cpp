/*
 * Hands the service modalities' table class to the catalogue for registration.
 */
#include "schooldata/modalites/TableMrv_ModaliteService.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ModaliteService(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiModaliteService>();
}

}  // namespace calvane
