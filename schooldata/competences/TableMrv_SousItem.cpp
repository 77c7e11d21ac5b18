#include "schooldata/competences/TableMrv_SousItem.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_SousItem(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSousItem>();
}

}  // namespace calvane
