#include "schooldata/notation/TableMrv_Devoir.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Devoir(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDevoir>();
}

}  // namespace calvane
