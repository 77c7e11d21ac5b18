#include "schooldata/etablissements/TableMrv_AHE.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_AHE(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAHE>();
}

}  // namespace calvane
