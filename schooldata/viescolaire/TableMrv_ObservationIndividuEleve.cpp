#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_ObservationIndividuEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiObservationIndividuEleve>();
}

}  // namespace calvane
