#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationEleveSousItem(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEleveSousItem>();
}

}  // namespace calvane
