#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_DomaineProfessionnel(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDomaineProfessionnel>();
}

}  // namespace calvane
