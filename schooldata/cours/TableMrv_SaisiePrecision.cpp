#include "schooldata/cours/TableMrv_SaisiePrecision.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_SaisiePrecision(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSaisiePrecision>();
}

}  // namespace calvane
