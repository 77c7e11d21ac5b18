#include "schooldata/viescolaire/TableMrv_Media.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Media(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMedia>();
}

}  // namespace calvane
