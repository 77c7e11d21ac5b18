#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationRencontreResponsable(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationRencontreResponsable>();
}

}  // namespace calvane
