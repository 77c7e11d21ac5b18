#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_RelationElevePilierDeCompetence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationElevePilierDeCompetence>();
}

}  // namespace calvane
