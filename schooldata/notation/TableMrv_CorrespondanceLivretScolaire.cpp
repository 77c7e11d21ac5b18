#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_CorrespondanceLivretScolaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiCorrespondanceLivretScolaire>();
}

}  // namespace calvane
