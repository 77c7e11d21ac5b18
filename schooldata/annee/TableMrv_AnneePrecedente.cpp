#include "schooldata/annee/TableMrv_AnneePrecedente.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_AnneePrecedente(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAnneePrecedente>();
}

}  // namespace calvane
