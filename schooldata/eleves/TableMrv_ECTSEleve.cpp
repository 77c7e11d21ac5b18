#include "schooldata/eleves/TableMrv_ECTSEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ECTSEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiECTSEleve>();
}

}  // namespace calvane
