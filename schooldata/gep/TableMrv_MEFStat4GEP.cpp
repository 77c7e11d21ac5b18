#include "schooldata/gep/TableMrv_MEFStat4GEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_MEFStat4GEP(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMEFStat4GEP>();
}

}  // namespace calvane
