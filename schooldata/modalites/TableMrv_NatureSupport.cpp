/*
 * Registers the table of support natures through the catalogue's Enregistrer.
 */
#include "schooldata/modalites/TableMrv_NatureSupport.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_NatureSupport(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiNatureSupport>();
}

}  // namespace calvane
