#include "schooldata/notation/TableMrv_CoefficientGeneral.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_CoefficientGeneral(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiCoefficientGeneral>();
}

}  // namespace calvane
