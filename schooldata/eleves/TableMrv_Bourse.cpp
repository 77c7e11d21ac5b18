#include "schooldata/eleves/TableMrv_Bourse.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Bourse(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiBourse>();
}

}  // namespace calvane
