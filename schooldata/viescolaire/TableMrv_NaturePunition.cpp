#include "schooldata/viescolaire/TableMrv_NaturePunition.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_NaturePunition(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiNaturePunition>();
}

}  // namespace calvane
