#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_LettreEnvoyee(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiLettreEnvoyee>();
}

}  // namespace calvane
