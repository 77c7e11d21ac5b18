#include "schooldata/stages/TableMrv_SujetDeStage.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_SujetDeStage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSujetDeStage>();
}

}  // namespace calvane
