#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_DossierProgression(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDossierProgression>();
}

}  // namespace calvane
