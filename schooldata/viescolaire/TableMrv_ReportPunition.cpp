#include "schooldata/viescolaire/TableMrv_ReportPunition.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ReportPunition(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiReportPunition>();
}

}  // namespace calvane
