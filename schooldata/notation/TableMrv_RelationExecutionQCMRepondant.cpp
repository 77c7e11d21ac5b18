#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationExecutionQCMRepondant(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationExecutionQCMRepondant>();
}

}  // namespace calvane
