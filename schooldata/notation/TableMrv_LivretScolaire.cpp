#include "schooldata/notation/TableMrv_LivretScolaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_LivretScolaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiEnseignementLivretScolaire>();
  ACatalogue.Enregistrer<TXiEvaluationLivretScolaire>();
}

}  // namespace calvane
