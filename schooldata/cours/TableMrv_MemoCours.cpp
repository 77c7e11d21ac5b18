#include "schooldata/cours/TableMrv_MemoCours.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_MemoCours(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMemoCours>();
}

}  // namespace calvane
