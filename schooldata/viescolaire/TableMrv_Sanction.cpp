#include "schooldata/viescolaire/TableMrv_Sanction.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Sanction(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSanction>();
}

}  // namespace calvane
