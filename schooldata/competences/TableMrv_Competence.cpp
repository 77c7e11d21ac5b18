#include "schooldata/competences/TableMrv_Competence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Competence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiElementPilierDeCompetence>();
  ACatalogue.Enregistrer<TXiCompetence>();
}

}  // namespace calvane
