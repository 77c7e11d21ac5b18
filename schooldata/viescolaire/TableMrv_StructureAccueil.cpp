#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_StructureAccueil(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiStructureAccueil>();
}

}  // namespace calvane
