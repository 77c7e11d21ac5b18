#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationDetachementCDTRessource(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationDetachementCDTRessource>();
}

}  // namespace calvane
