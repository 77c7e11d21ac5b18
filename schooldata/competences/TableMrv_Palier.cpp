#include "schooldata/competences/TableMrv_Palier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Palier(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPalier>();
}

}  // namespace calvane
