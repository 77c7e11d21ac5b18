#include "schooldata/previsionnel/TableMrv_StructurePRV.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_StructurePRV(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiStructurePRV>();
}

}  // namespace calvane
