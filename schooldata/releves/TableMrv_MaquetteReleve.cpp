#include "schooldata/releves/TableMrv_MaquetteReleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_MaquetteReleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMaquetteReleve>();
}

}  // namespace calvane
