#include "schooldata/competences/TableMrv_Evaluation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_Evaluation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiEvaluationHistorique>();
  ACatalogue.Enregistrer<TXiEvaluation>();
}

}  // namespace calvane
