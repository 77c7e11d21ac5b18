#include "schooldata/matieres/TableMrv_SurMatiere.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_SurMatiere(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSurMatiere>();
}

}  // namespace calvane
