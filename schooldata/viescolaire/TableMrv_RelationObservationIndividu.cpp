#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationObservationIndividu(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationObservationIndividu>();
}

}  // namespace calvane
