#include "schooldata/gep/TableMrv_Correspondance.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Correspondance(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiCorrespondance>();
}

}  // namespace calvane
