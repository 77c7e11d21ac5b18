#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationEvaluationEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEvaluationEleve>();
}

}  // namespace calvane
