#include "schooldata/viescolaire/TableMrv_NatureSanction.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_NatureSanction(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiNatureSanction>();
}

}  // namespace calvane
