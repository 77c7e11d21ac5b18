#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_CompagnieAssurance(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiCompagnieAssurance>();
}

}  // namespace calvane
