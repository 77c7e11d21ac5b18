#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationEvaluationSousItem(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEvaluationSousItem>();
}

}  // namespace calvane
