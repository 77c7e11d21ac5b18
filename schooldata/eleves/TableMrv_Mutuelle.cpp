#include "schooldata/eleves/TableMrv_Mutuelle.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Mutuelle(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMutuelle>();
}

}  // namespace calvane
