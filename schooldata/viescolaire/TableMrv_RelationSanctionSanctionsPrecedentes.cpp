#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationSanctionSanctionsPrecedentes(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSanctionSanctionsPrecedentes>();
}

}  // namespace calvane
