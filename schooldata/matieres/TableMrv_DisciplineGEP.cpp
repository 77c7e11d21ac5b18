#include "schooldata/matieres/TableMrv_DisciplineGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_DisciplineGEP(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDisciplineGEP>();
}

}  // namespace calvane
