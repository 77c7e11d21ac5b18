#include "schooldata/gep/TableMrv_ServiceGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ServiceGEP(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiServiceGEP>();
}

}  // namespace calvane
