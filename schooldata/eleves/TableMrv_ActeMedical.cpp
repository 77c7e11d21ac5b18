#include "schooldata/eleves/TableMrv_ActeMedical.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ActeMedical(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiActeMedical>();
}

}  // namespace calvane
