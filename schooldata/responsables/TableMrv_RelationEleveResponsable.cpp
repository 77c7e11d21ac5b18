#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationEleveResponsable(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEleveResponsable>();
}

}  // namespace calvane
