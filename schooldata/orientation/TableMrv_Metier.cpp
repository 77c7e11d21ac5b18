#include "schooldata/orientation/TableMrv_Metier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Metier(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMetier>();
}

}  // namespace calvane
