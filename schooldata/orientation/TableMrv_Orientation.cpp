/*
 * Registers the orientation table with the catalogue it is given.
 */
#include "schooldata/orientation/TableMrv_Orientation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Orientation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiOrientation>();
}

}  // namespace calvane
