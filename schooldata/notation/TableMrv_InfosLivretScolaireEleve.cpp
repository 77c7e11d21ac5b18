#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_InfosLivretScolaireEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInfosLivretScolaireEleve>();
}

}  // namespace calvane
