#include "schooldata/matieres/TableMrv_LV1.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_LV1(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiLV1>();
}

}  // namespace calvane
