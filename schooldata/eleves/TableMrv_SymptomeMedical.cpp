#include "schooldata/eleves/TableMrv_SymptomeMedical.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_SymptomeMedical(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSymptomeMedical>();
}

}  // namespace calvane
