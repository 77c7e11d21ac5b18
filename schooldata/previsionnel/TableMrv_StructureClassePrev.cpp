#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_StructureClassePrev(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiStructureClassePrev>();
}

}  // namespace calvane
