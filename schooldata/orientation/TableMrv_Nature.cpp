#include "schooldata/orientation/TableMrv_Nature.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Nature(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiNature>();
}

}  // namespace calvane
