#include "schooldata/absences/TableMrv_Retard.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Retard(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRetard>();
}

}  // namespace calvane
