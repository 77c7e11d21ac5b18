#include "schooldata/notation/TableMrv_ExecutionQCM.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ExecutionQCM(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiExecutionQCM>();
}

}  // namespace calvane
