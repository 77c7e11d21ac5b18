#include "schooldata/courriers/TableMrv_Signature.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Signature(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSignature>();
}

}  // namespace calvane
