#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_InfosDemandeRemplacement(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInfosDemandeRemplacement>();
}

}  // namespace calvane
