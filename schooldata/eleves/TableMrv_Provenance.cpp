#include "schooldata/eleves/TableMrv_Provenance.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Provenance(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiProvenance>();
}

}  // namespace calvane
