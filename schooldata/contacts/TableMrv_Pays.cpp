#include "schooldata/contacts/TableMrv_Pays.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Pays(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPays>();
}

}  // namespace calvane
