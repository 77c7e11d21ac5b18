#include "schooldata/calculateur/TableMrv_Violation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Violation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiViolation>();
}

}  // namespace calvane
