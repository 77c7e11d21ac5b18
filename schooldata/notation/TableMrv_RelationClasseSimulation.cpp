#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationClasseSimulation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationClasseSimulation>();
}

}  // namespace calvane
