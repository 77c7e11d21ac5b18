#include "schooldata/stages/TableMrv_OffreDeStage.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_OffreDeStage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiOffreDeStage>();
}

}  // namespace calvane
