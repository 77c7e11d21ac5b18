#include "schooldata/fichiers/TableMrv_SourceImportAuto.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_SourceImportAuto(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSourceImportAuto>();
}

}  // namespace calvane
