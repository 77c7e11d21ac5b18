#include "schooldata/notation/TableMrv_RelationDevoirService.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationDevoirService(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationDevoirService>();
}

}  // namespace calvane
