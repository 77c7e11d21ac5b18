#include "schooldata/viescolaire/TableMrv_Punition.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Punition(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPunition>();
}

}  // namespace calvane
