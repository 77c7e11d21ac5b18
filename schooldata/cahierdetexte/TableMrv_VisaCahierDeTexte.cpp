#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_VisaCahierDeTexte(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiVisaCahierDeTexte>();
}

}  // namespace calvane
