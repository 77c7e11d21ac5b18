#include "schooldata/rencontres/TableMrv_Rencontre.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Rencontre(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRencontre>();
}

}  // namespace calvane
