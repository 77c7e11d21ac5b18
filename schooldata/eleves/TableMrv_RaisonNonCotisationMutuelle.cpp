#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RaisonNonCotisationMutuelle(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRaisonNonCotisationMutuelle>();
}

}  // namespace calvane
