#include "schooldata/eleves/TableMrv_MotifDeSortie.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_MotifDeSortie(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMotifDeSortie>();
}

}  // namespace calvane
