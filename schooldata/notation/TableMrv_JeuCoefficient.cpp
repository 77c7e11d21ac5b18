#include "schooldata/notation/TableMrv_JeuCoefficient.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_JeuCoefficient(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiJeuCoefficient>();
}

}  // namespace calvane
