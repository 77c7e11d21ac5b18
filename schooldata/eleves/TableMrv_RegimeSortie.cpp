#include "schooldata/eleves/TableMrv_RegimeSortie.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RegimeSortie(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRegimeSortie>();
}

}  // namespace calvane
