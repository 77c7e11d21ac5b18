/*
 * Registers the assignment modalities' table with the catalogue it is handed.
 */
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ModaliteAffectation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiModaliteAffectation>();
}

}  // namespace calvane
