#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationBourseEleveGEP(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationBourseEleveGEP>();
}

}  // namespace calvane
