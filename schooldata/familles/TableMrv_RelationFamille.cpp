#include "schooldata/familles/TableMrv_RelationFamille.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationFamille(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationFamille>();
}

}  // namespace calvane
