#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationRencontreMatiere(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationRencontreMatiere>();
}

}  // namespace calvane
