#include "schooldata/responsables/TableMrv_LienParente.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_LienParente(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiLienParente>();
}

}  // namespace calvane
